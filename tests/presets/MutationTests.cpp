/*
 * Feeds randomly damaged state chunks, presets and graph presets to their loaders. The fixture
 * starts from a loaded example preset, and run() hands each mutation of the intact original to a
 * load callback. A refused input must leave all parameters as they were; an accepted one must
 * still render finite sound. runOnFile() puts a file in between for the loaders that read from
 * disk.
 */
#include "support/PresetFiles.h"

#include <fstream>

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
/** QUORL_MUTATIONS=100000 makes a long run of it. */
int numMutations()
{
    return juce::SystemStats::getEnvironmentVariable ("QUORL_MUTATIONS", "300").getIntValue();
}

// Makes one to four edits, half of them on average to quoted values. The loop stops once nothing
// is left, because a random index needs at least one byte to choose from.
juce::MemoryBlock mutate (const juce::MemoryBlock& original, juce::Random& random)
{
    constexpr std::array pieces { "nan", "-inf", "1e999", "-1",   "17",   "99999999999999999999",
                                  "0.5", "",     "<",     ">",    "</a>", "<a>",
                                  "\"",  "'",    "&",     "&#x",  "&#0;", "[",
                                  "]",   ",",    "\\",    "<!--", "\xff", "\xf0\x9f",
                                  "-",   "e",    ":",     "{" };

    std::string bytes (original.begin(), original.end());

    for (auto edits = 1 + random.nextInt (4); edits > 0 && ! bytes.empty(); --edits)
    {
        const auto anywhere = [&] { return (size_t) random.nextInt ((int) bytes.size()); };
        const auto* piece = pieces[(size_t) random.nextInt ((int) pieces.size())];
        const auto at = anywhere();

        switch (random.nextInt (10))
        {
            case 0: bytes[at] = (char) random.nextInt (256); break;
            case 1: bytes.erase (at, (size_t) random.nextInt (40)); break;
            case 2: bytes.insert (at, bytes.substr (anywhere(), (size_t) random.nextInt (80))); break;
            case 3: bytes.insert (at, piece); break;
            case 4: bytes.resize (at); break;

            // Mostly a quoted value, so that the syntax survives and the input gets further.
            default:
                // The search starts at the random place, so the edit is dropped if no such value
                // follows. Without a closing quote the length becomes huge, and replace() cuts it
                // to the rest of the text.
                if (const auto start = bytes.find ("\"0.", at); start != bytes.npos)
                    bytes.replace (start + 1, bytes.find ('"', start + 1) - start - 1,
                                   random.nextBool() ? piece : std::to_string (random.nextFloat()));
        }
    }

    return { bytes.data(), bytes.size() };
}

struct Mutated : testing::Test
{
    Mutated()
    {
        rig.getProcessor().getPresetManager().loadPresetFile (resourceFile ("presets/Examples/Slow Sweep.vrl"));
        rig.setParameter ("G_0BGC.RATE", 0.9);
        rig.settle();
    }

    void run (const juce::MemoryBlock& original, const std::function<bool (const juce::MemoryBlock&)>& load)
    {
        // The seed is fixed, so a mutation number in a failure message leads to the same input on
        // the next run.
        juce::Random random (20261226);
        // Eighteen blocks of 32 samples: a new binding is taken up on the 17th, and one more block
        // lets it be heard.
        const auto input = noise (0.5f, 18 * 32);
        int accepted = 0;

        for (int i = 0; i < numMutations(); ++i)
        {
            // Taken anew in each round, since accepted mutations pile up in the same rig.
            const auto before = rig.getAllValues();

            if (! load (mutate (original, random)))
            {
                ASSERT_EQ (rig.getAllValues(), before) << "mutation " << i;
                continue;
            }

            // A prepare takes up a new type at once, and 17 blocks take up everything else.
            if (++accepted % 8 == 0)
                rig.prepare (48000.0);

            ASSERT_TRUE (isFinite (rig.render (input, 32))) << "mutation " << i;
        }

        std::cout << accepted << " of " << numMutations() << " accepted\n";
        // Guards the test itself: with 300 mutations, more than 15 must get through and at least
        // one must be refused, or one of the two paths goes nearly untested.
        EXPECT_GT (accepted, numMutations() / 20);
        EXPECT_LT (accepted, numMutations());
    }

    void runOnFile (const juce::File& file, const std::function<bool()>& load)
    {
        juce::MemoryBlock original;
        ASSERT_TRUE (file.loadFileAsData (original));

        run (original,
             [&] (const juce::MemoryBlock& data)
             {
                 // The stream is a temporary, closed at the end of this statement, so the whole
                 // file is on disk before load() reads it.
                 std::ofstream (file.getFullPathName().toStdString())
                     .write (data.begin(), (std::streamsize) data.getSize());
                 return load();
             });
    }

    Rig rig;
};
} // namespace

// The chunk is taken by value because it is patched. Byte 7 is the last of the eight before the
// XML; the size check keeps the index inside chunks that were cut short.
TEST_F (Mutated, StateChunks)
{
    run (rig.getState(),
         [this] (auto chunk)
         {
             // A length that no longer fits would have nearly every longer chunk refused.
             if (chunk.getSize() > 9)
                 chunk[7] = 0x7f;

             return rig.setState (chunk);
         });
}

TEST_F (Mutated, Presets)
{
    auto& manager = rig.getProcessor().getPresetManager();
    // The intact save is the original that gets mutated; each round then overwrites the file and
    // finds it again by name.
    manager.savePreset ("Test.vrl");
    runOnFile (userFile ("PluginPresets/Test.vrl"), [&] { return manager.loadPreset ("Test"); });
}

TEST_F (Mutated, GraphPresets)
{
    auto& store = rig.getProcessor().getGraphPresetStore (0);
    store.saveGraphPreset (userFile ("GraphPresets/Test.grph"));
    runOnFile (userFile ("GraphPresets/Test.grph"), [&] { return store.loadGraphPresetFile (store.findPreset ("Test")); });
}
