/*
 * Pins down the processor's parameter list, in which saved projects and automation find their
 * values again. Sample rows fix the index, identifier, name, default and automation flag at chosen
 * places, and totals cover the rest of the list. Further tests check that shortened identifiers
 * stay unique and that a slider attached to an unknown identifier still works.
 */
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

TEST (ParameterLayout, KeepsTheOrderNamesAndDefaultsThatProjectsDependOn)
{
    // Names are compared exactly, with their leading, trailing and doubled spaces. Defaults are in
    // the parameter's own units, not scaled to 0 to 1, hence values such as 10000 and -1.
    const struct
    {
        int index;
        const char *id, *name;
        float defaultValue;
        bool automatable;
    } cases[] {
        { 0, "A.HDR.VLM", "Master Volume", 0.0f, true },
        { 1, "MR.M12", "MR.M12", 0.5f, false },
        { 2, "MR_12CMR.M12", " Macro 1", 0.5f, true },
        { 5, "MR_12CMR.M12L0", " ", -1.0f, false },
        { 310, "MG.MR_16CMR.M16R0.G.P06_.Act", " Active ", 0.0f, false },
        { 311, "G.SCT", "View of currently Selected graph", 0.0f, false },
        { 312, "G_0BGC.PREST.SLCT", " preset selector", 10000.0f, false },
        { 315, "G_0P00_.ZY", " Skew Y", 1.0f, false },
        { 473, "G_0BGC.RATE", "LFO 1 ", 0.4f, true },
        { 537, "G_0BGC.GRDMODE", "LFO 1 view grid", 4.0f, false },
        { 538, "G_0BGC.TMPLCK", "LFO 1 tempo lock", 1.0f, false },
        { 540, "G_0G.RTE", "LFO 1 tempo mode", 0.0f, false },
        { 3071, "G_11BGC.RETRIG", "LFO 12 retrigger", 0.0f, true },
        { 3072, "I0_C0_M..S01", "Phaser Cutoff", 0.5f, true },
        { 3195, "I0_C0_AMT.L.S03", "S3 Left Id", 0.5f, false },
        { 3438, "I0_C0_M..B01", "Ch.A I1 M..B01", 0.0f, true },
        { 3556, "I0_C0_FLNG.SLCT", "Ch.A  I1 flanger selections", 1.0f, false },
        { 3557, "I1_C0_M..S01", "Filter Cutoff", 0.7f, true },
        { 3561, "I1_C0_ID.R.S01", "S1 Right Id", -1.0f, false },
        { 3983, "I1_C0_ID.L.B02", "Ch.A I2 ", -1.0f, false },
        { 4041, "I1_C0_FLT.SLCT", "Ch.A  I2 filter selections", 11.0f, false },
        { 4105, "dummy63", "dummy63", 0.0f, true },
    };

    Rig rig;
    const auto& parameters = rig.getProcessor().getParameters();
    // This stops the test on a wrong count, because the rows below index the list up to 4105.
    ASSERT_EQ (parameters.size(), 4106);

    for (const auto& c : cases)
    {
        // A cast to a reference throws if the parameter is of another kind, so the test fails
        // there instead of reading through a null pointer.
        const auto& parameter = dynamic_cast<juce::RangedAudioParameter&> (*parameters[c.index]);
        EXPECT_EQ (parameter.paramID, c.id);
        EXPECT_EQ (parameter.name, c.name);
        EXPECT_NEAR (rig.getParameter (c.id), c.defaultValue, 1.0e-5f) << c.id;
        EXPECT_EQ (parameter.isAutomatable(), c.automatable) << c.id;
        // The version hint changes at index 4042, where the last 64 parameters, the placeholders,
        // begin.
        EXPECT_EQ (parameter.getVersionHint(), c.index < 4042 ? 2 : 1) << c.id;
    }

    // The volume, 5 macros, 12 rates, 12 retriggers, 12 knobs, 4 toggles and 64 placeholders.
    EXPECT_EQ (std::ranges::count_if (parameters, &juce::AudioProcessorParameter::isAutomatable), 110);
}

TEST (ParameterLayout, IdentifiersStayDistinctWhenAaxCutsThemShort)
{
    Rig rig;
    // A set drops duplicates, so it reaches the full count only if no two identifiers share their
    // first 31 characters.
    std::set<juce::String> ids;

    for (auto* parameter : rig.getProcessor().getParameters())
        ids.insert (dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID.substring (0, 31));

    EXPECT_EQ (ids.size(), 4106u);
}

TEST (ParameterLayout, AControlAttachedToAnIdThatNamesNoParameterIsLeftAlone)
{
#if JUCE_DEBUG
    GTEST_SKIP() << "where assertions are on, such an id stops at one, as with the framework's attachments";
#endif

    Rig rig;
    juce::Slider slider;
    slider.setValue (0.25);

    const SliderAttachment attachment (rig.getProcessor().getParameterTree(), "NO.SUCH.ID", slider);
    // The slider moves while the attachment is alive, so the attachment's response to a change
    // runs too, with no parameter behind it.
    slider.setValue (0.5);
    EXPECT_EQ (slider.getValue(), 0.5);
}
