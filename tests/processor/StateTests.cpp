/*
 * Saves the processor's state as a binary chunk and restores it, from sound chunks and from
 * damaged ones. A sound chunk must bring back the parameters and the editor's size, a damaged one
 * must be refused and change nothing, and one with gaps must fill them with defaults.
 */
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

TEST (State, RestoresEveryParameterAndTheEditorSize)
{
    Rig source, destination;
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    juce::Random random (2);

    for (auto* parameter : source.getProcessor().getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());

    EXPECT_EQ (source.getProcessor().getSavedEditorWidth(), 735);
    EXPECT_EQ (source.getProcessor().getSavedEditorHeight(), 453);
    source.getProcessor().saveEditorSize (980, 604);

    const auto state = source.getState();
    EXPECT_EQ (juce::String (state.begin(), 4), "VC2!");
    ASSERT_TRUE (destination.setState (state));
    EXPECT_EQ (destination.getProcessor().getSavedEditorHeight(), 604);

    for (auto* parameter : source.getProcessor().getParameters())
    {
        const auto& id = dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID;
        ASSERT_NEAR (destination.getParameter (id), source.getParameter (id), 1.0e-5f) << id;
    }
}

TEST (State, IgnoresWhatIsNotItsOwn)
{
    // The copies are made before any byte changes, so each of the three chunks is damaged in one
    // way only: the magic at bytes 0 to 3, the length from byte 4, or the text after the 8-byte
    // header.
    auto wrongMagic = chunkOf ("<valuetree/>"), noLength = wrongMagic, headerOnly = wrongMagic;
    wrongMagic[0] = 'X';
    noLength[4] = 0;
    headerOnly.setSize (8);

    Rig rig ({ { filterCutoff, 0.25 } });
    const auto before = rig.getState();

    // Besides plain non-XML, these hold very deep nesting, elements that never close, an entity
    // that refers to itself, a base64 value that announces 2000000000 bytes and brings none, and a
    // character reference cut short.
    for (const auto& chunk :
         { wrongMagic, noLength, headerOnly, chunkOf ("not XML"), chunkOf ("<other/>"), chunkOf ("<valuetree><PARAM"),
           chunkOf ("<valuetree>" + juce::String::repeatedString ("<a>", 200000)
                    + juce::String::repeatedString ("</a>", 200000) + "</valuetree>"),
           chunkOf ("<valuetree>" + juce::String::repeatedString ("<a b='/>'>", 200000)),
           chunkOf ("<!DOCTYPE v [<!ENTITY e \"<a>&e;</a>\">]><valuetree>&e;</valuetree>"),
           chunkOf ("<valuetree base64:a='2000000000.'/>"), chunkOf ("<valuetree a='&#x") })
    {
        EXPECT_FALSE (rig.setState (chunk));
        EXPECT_EQ (rig.getState(), before);
    }
}

TEST (State, MissingValuesAndNaNsTakeTheirDefaults)
{
    // All four start away from their defaults, so a value that the restore merely left alone would
    // show.
    Rig rig ({ { filterType, 3 }, { filterCutoff, 0.1 }, { masterVolume, -6 }, { filterMix, 0.2 } });

    ASSERT_TRUE (rig.setState (chunkOf (R"(<ValueTree>
        <PARAM id="I1_C0_FLT.SLCT" value="nan"/> <PARAM id="I1_C0_M..S01" value="-NaN"/>
        <other id="A.HDR.VLM" value="nan"/> <PARAM id="I1_C0_M..S02" value="inf"/> <PARAM id="later" value="1"/>
        </ValueTree>)")));

    EXPECT_EQ (rig.getParameter (filterType), 11.0f);
    EXPECT_FLOAT_EQ (rig.getParameter (filterCutoff), 0.7f);
    // The volume stands in an element that is not a PARAM, so it counts as missing and returns to
    // 0 instead of staying at -6.
    EXPECT_NEAR (rig.getParameter (masterVolume), 0.0f, 1.0e-5f);
    EXPECT_EQ (rig.getParameter (filterResonance), 1.0f);
    EXPECT_EQ (rig.getParameter (filterMix), 1.0f);

    rig.settle();
    EXPECT_TRUE (isFinite (rig.render (noise (0.5f, 4096))));
}
