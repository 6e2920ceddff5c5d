/*
 * Measures filter types by the gain of an impulse response at chosen frequencies, and tests a
 * single FilterSection directly. The response tests run a whole Rig with the phaser's mix at 0, so
 * the filter alone shapes the result. A new Rig for each case keeps state from passing between
 * them.
 */
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

using enum InletFLTRDefinitions::Type;

TEST (Filter, EachFamilyDoesWhatItsNameSays)
{
    // At a cutoff of 1 kHz. The figures are those of the analogue prototypes at the warped frequency.
    // Resonance 0.5 is a Q of 1.604 for the classics, 1.254 for the state-variable types and 1.203 for the multimodes.
    const struct
    {
        int type;
        // The gain is read at `hertz` while the cutoff stays at 1 kHz. For shelves and peaks
        // `extra` chooses between cut and boost: the low shelf gives 6 dB at 0 and -6 dB at 1.
        double extra, hertz, expectedDb;
    } cases[] {
        { lp6, 0, 1000, -3.0 },
        { lp6, 0, 4000, -12.5 },
        { hp6, 0, 100, -20.1 },
        { lp12, 0, 1000, 4.1 },
        { lp12, 0, 4000, -24.0 },
        { lp24, 0, 1000, 1.5 },
        { lp48, 0, 1000, -9.7 },
        { hp12, 0, 250, -23.6 },
        { hp24, 0, 250, -47.9 },
        { hp48, 0, 1000, -9.7 },
        { bp12, 0, 250, -15.7 },
        { bp24, 0, 250, -25.3 },
        { bp48, 0, 1000, 0.0 },
        { svfLp12, 0, 4000, -24.1 },
        { svfBp12, 0, 1000, 2.0 },
        { svfHp12, 0, 250, -23.7 },
        { lowShelf, 0, 30, 6.0 },
        { lowShelf, 1, 30, -6.0 },
        { highShelf, 0, 20000, 6.0 },
        { peak, 0, 1000, -18.1 },
        { peak, 1, 1000, 12.0 },
        { notch, 0, 500, -0.7 },
        { butterworthLp48, 0, 1000, -3.0 },
        { butterworthLp48, 0, 2000, -48.5 },
        { butterworthHp48, 0, 500, -48.2 },
        { butterworthBp48, 0, 567, -3.0 },
        { butterworthBp48, 0, 1433, -3.0 },
        { lowHigh6, 0, 1625, -3.2 },
        { lowBand12, 0, 1000, 1.6 },
        { lowPeak12, 1, 1000, 13.6 },
        { highPeak12, 1, 1000, 11.1 },
        { bandPeak12, 1, 1000, 7.0 },
    };

    for (const auto& c : cases)
    {
        Rig rig ({ { phaserMix, 0 },
                   { filterType, c.type },
                   { filterCutoff, cutoffAt (1000) },
                   { filterResonance, 0.5 },
                   { filterExtra, c.extra } });

        EXPECT_NEAR (gainDb (rig.impulseResponse(), c.hertz), c.expectedDb, 0.15)
            << "type " << c.type << " at " << c.hertz;
    }
}

TEST (Filter, NotchesLieWhereTheKnobsPutThem)
{
    // Types with two notches may appear twice, once for each frequency, as notchNotch12 does with
    // 1000 and 200.
    const std::pair<int, double> cases[] {
        { notch, 1000 },          { lowNotch12, 1000 },      { highNotch12, 1000 },    { bandNotch12, 700 },
        { peakNotch12, 700 },     { notchNotch12, 1000 },    { notchNotch12, 200 },    { lowNotchHigh12, 1000 },
        { lowNotchHigh24, 1000 }, { bandPeakNotch12, 1000 }, { bandPeakNotch24, 1000 }
    };

    for (const auto& [type, hertz] : cases)
    {
        Rig rig ({ { phaserMix, 0 }, { filterType, type }, { filterCutoff, cutoffAt (1000) }, { filterExtra, 0.5 } });
        const auto response = rig.impulseResponse();

        EXPECT_LT (gainDb (response, hertz), -50.0) << "type " << type;
        // Half as high again, the gain must have recovered. Without this check a filter that
        // passed nothing would succeed.
        EXPECT_GT (gainDb (response, 1.5 * hertz), -25.0) << "type " << type;
    }
}

TEST (Filter, LaddersFallByTheirSlopes)
{
    const struct
    {
        int type;
        // Both frequencies lie in the stop band an octave apart, `far` being further from the
        // cutoff, so the difference of their gains is the slope itself and any overall gain
        // cancels out.
        double far, near, dbPerOctave;
    } cases[] { { ladderLp24, 4000, 2000, 24 }, { ladderHp24, 50, 100, 24 }, { ladderBp24, 25, 50, 12 } };

    for (const auto& c : cases)
    {
        Rig rig ({ { phaserMix, 0 }, { filterType, c.type }, { filterResonance, 0 } });
        // The cutoffs keep the measured octave well away from the corner, where the slope is not
        // yet at its full value: 2000 Hz is 2.7 octaves above 300, and 100 Hz is 2.6 below 600.
        rig.setParameter (filterCutoff, cutoffAt (c.type == ladderLp24 ? 300 : 600));
        const auto response = rig.impulseResponse();

        EXPECT_NEAR (gainDb (response, c.near) - gainDb (response, c.far), c.dbPerOctave, 1.0) << "type " << c.type;
    }
}

TEST (Filter, FormantsPeakAtTheirVowels)
{
    const struct
    {
        int type;
        double morph, hertz;
    } cases[] { { formantAE, 0, 750 },   { formantAE, 0, 1050 }, { formantAE, 0.5, 625 }, { formantAE, 1, 2100 },
                { formantAYA, 1, 1930 }, { formantEO, 1, 875 },  { formantOA, 0, 460 },   { formantIE, 0, 320 } };

    for (const auto& c : cases)
    {
        // For these types the cutoff knob moves from one vowel to the other.
        Rig rig ({ { phaserMix, 0 }, { filterType, c.type }, { filterCutoff, c.morph } });
        const auto response = rig.impulseResponse();

        EXPECT_GT (gainDb (response, c.hertz), 8.0) << c.hertz;

        // A drop of 1 dB at a tenth to either side shows a real peak and not a broad boost.
        for (const auto ratio : { 0.9, 1.1 })
            EXPECT_LT (gainDb (response, ratio * c.hertz), gainDb (response, c.hertz) - 1.0) << c.hertz;
    }
}

TEST (Filter, ASectionForgetsItsStateOnlyWhenItsOrderChanges)
{
    using enum SectionDesign::Response;

    // A high-pass has the same order as the low-pass before it, so the stored state lives on and
    // rings into the silence. The first-order response changes the order, which clears the state.
    for (const auto& [response, rings] : { std::pair (highPass, true), { firstOrderLowPass, false } })
    {
        std::array<FilterSection, 1> section;
        auto loud = constant (1.0f, 16), silence = constant (0.0f, 16);

        section[0].design ({ lowPass, 1000.0f }, 48000.0f);
        FilterSection::process (section, loud);
        section[0].design ({ response, 1000.0f }, 48000.0f);
        FilterSection::process (section, silence);

        // The comparison with zero is exact: silence through a cleared section gives zeros, while
        // any state left behind gives something more.
        EXPECT_EQ (silence.getMagnitude (0, 16) > 0.0f, rings);
    }
}
