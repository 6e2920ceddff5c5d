#pragma once

#include <juce_core/juce_core.h>

namespace Corvanta
{
/** Replaces the file in one step. On failure it returns false, and an old file stays as it was.
    The framework's own replaceWith...() functions do not notice a full disk.
*/
inline bool writeFile (const juce::File& file, const void* data, size_t numBytes)
{
    if (file.isDirectory())
        return false;

    // Beside the target, so that the move replaces it in one step, and with a short name of its own: one made from
    // the target's name would pass the file system's limit where the target's name is near it.
    const auto hexDigits = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    const juce::TemporaryFile temporary (file, file.getSiblingFile ("." + hexDigits + ".tmp").getNonexistentSibling());

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! stream.write (data, numBytes))
            return false;

        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return temporary.getFile().getSize() == (juce::int64) numBytes && temporary.overwriteTargetFileWithTemporary();
}

/** As UTF-8, with no byte-order mark. */
inline bool writeFile (const juce::File& file, const juce::String& text)
{
    return writeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
}
} // namespace Corvanta
