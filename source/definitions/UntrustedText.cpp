/*
 * Scans XML, JSON arrays and numbers from front to back and calls the framework's parser only once
 * the scan has succeeded. A scanner holds a view of the text still to be read and shortens it step
 * by step, so the string behind it must outlive it unchanged. Nesting is counted in an integer
 * that rises and falls with the tags or brackets. Rejected text gives a null pointer, a void var
 * or an empty optional.
 */
#include "definitions/UntrustedText.h"

#include <charconv>
#include <string_view>

namespace Corvanta::UntrustedText
{
namespace
{
// The limit is inclusive: a 64th open level passes, and a 65th makes the whole text fail.
constexpr int maxDepth = 64;
constexpr juce::int64 maxFileBytes = 16 * 1024 * 1024;

/** Consumes a text from the front. Each step says whether it found what it was asked for. */
struct Scanner
{
    // A miss consumes nothing, so callers can try one alternative after another at the same
    // position.
    bool skip (std::string_view expected)
    {
        const auto found = rest.starts_with (expected);
        rest.remove_prefix (found ? expected.size() : 0);
        return found;
    }

    bool skipPast (std::string_view end)
    {
        const auto position = rest.find (end);
        rest.remove_prefix (position == rest.npos ? rest.size() : position + end.size());
        return position != rest.npos;
    }

    std::string_view take (size_t length)
    {
        const auto taken = rest.substr (0, length);
        rest.remove_prefix (taken.size());
        return taken;
    }

    // If no character ends the run, the search gives npos and take() consumes all that is left.
    std::string_view takeAnyOf (std::string_view characters) { return take (rest.find_first_not_of (characters)); }
    std::string_view takeNoneOf (std::string_view characters) { return take (rest.find_first_of (characters)); }
    void skipSpace() { takeAnyOf (" \t\r\n"); }

    /** The limits keep the framework's integer arithmetic from overflowing. */
    bool skipNumber()
    {
        const auto skipDigits = [this] (size_t most)
        {
            const auto count = takeAnyOf ("0123456789").size();
            return count > 0 && count <= most;
        };

        skip ("-");

        // Eighteen digits always fit a 64-bit integer. A point needs a digit after it: "3" and
        // "3.5" pass, "3." fails.
        if (! skipDigits (18) || (skip (".") && ! skipDigits (400)))
            return false;

        if (! skip ("e") && ! skip ("E"))
            return true;

        return takeAnyOf ("+-").size() <= 1 && skipDigits (3);
    }

    std::string_view rest;
};

struct XmlScanner : Scanner
{
    bool skipSpaceAndComments()
    {
        for (skipSpace(); rest.starts_with ("<!--") || rest.starts_with ("<?"); skipSpace())
            if (! (skip ("<!--") ? skipPast ("-->") : skip ("<?") && skipPast ("?>")))
                return false;

        return true;
    }

    bool skipName()
    {
        // The set has no colon, which is what keeps namespace prefixes out.
        const auto name = takeAnyOf ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-");
        return ! name.empty() && (name[0] == '_' || juce::CharacterFunctions::isLetter (name[0]));
    }

    bool skipEntity()
    {
        for (const auto* name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
            if (skip (name))
                return true;

        if (! skip ("#"))
            return false;

        const auto isHex = skip ("x");
        const auto digits = takeAnyOf (isHex ? "0123456789abcdefABCDEF" : "0123456789");
        // The code stays 0 if there are no digits or the number overflows, and 0 is refused below.
        // "&#x41;" gives 65 and passes, while the surrogate "&#xd800;" fails.
        juce::uint32 code = 0;
        std::from_chars (digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);

        const auto isCharacter = code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        return isCharacter && digits.size() <= 8 && skip (";");
    }

    bool skipAttribute()
    {
        if (! skipName())
            return false;

        skipSpace();

        if (! skip ("="))
            return false;

        skipSpace();
        const auto quote = take (1);

        if (quote != "\"" && quote != "'")
            return false;

        // Each turn stops at the closing quote or at an entity. At the end of the text neither is
        // found, so an unclosed value fails instead of looping.
        for (const auto* stops = quote == "'" ? "'&" : "\"&";;)
        {
            takeNoneOf (stops);

            if (skip (quote))
                return true;

            if (! skip ("&") || ! skipEntity())
                return false;
        }
    }

    /** Skips one tag and adjusts the depth for it. */
    bool skipTag (int& depth)
    {
        if (skip ("</"))
        {
            const auto isNamed = skipName();
            skipSpace();
            // The depth changes only after the bracket is found. A closing tag with nothing open
            // takes it to -1 and fails.
            return isNamed && skip (">") && --depth >= 0;
        }

        if (! skip ("<") || ! skipName())
            return false;

        for (skipSpace(); ! skip ("/>"); skipSpace())
        {
            if (skip (">"))
                return ++depth <= maxDepth;

            if (! skipAttribute())
                return false;
        }

        return true;
    }
};
} // namespace

juce::String readFile (const juce::File& file)
{
    const auto size = file.getSize();
    return size > 0 && size <= maxFileBytes ? file.loadFileAsString() : juce::String();
}

std::unique_ptr<juce::XmlElement> parseXml (const juce::String& text)
{
    XmlScanner scanner { { text.toRawUTF8() } };

    if (! scanner.skipSpaceAndComments())
        return nullptr;

    const auto* root = scanner.rest.data();
    int depth = 0;

    // The depth is still 0 before the first tag, so the test comes last. "<a/>" ends after one
    // turn, "<a><b/></a>" after three, with depths of 1, 1 and 0.
    do
    {
        if (! scanner.skipSpaceAndComments() || ! scanner.skipTag (depth))
            return nullptr;
    } while (depth > 0);

    // The copy runs from the root's first bracket to the end of its last tag, so the parser sees
    // neither the prolog nor anything that follows.
    return juce::parseXML (juce::String (juce::CharPointer_UTF8 (root), juce::CharPointer_UTF8 (scanner.rest.data())));
}

juce::var parseJsonArray (const juce::String& text)
{
    Scanner scanner { text.toRawUTF8() };
    int depth = 0;

    const auto skipToken = [&]
    {
        if (scanner.skip ("["))
            return ++depth <= maxDepth;

        if (scanner.skip ("]"))
            return --depth >= 0;

        if (scanner.skip ("\""))
        {
            // A backslash ends the run too, and the missing quote then rejects the string, so no
            // escape gets through.
            scanner.takeNoneOf ("\"\\");
            return scanner.skip ("\"");
        }

        return scanner.skip (",") || scanner.skipNumber();
    };

    for (scanner.skipSpace(); ! scanner.rest.empty(); scanner.skipSpace())
        if (! skipToken())
            return {};

    return depth == 0 ? juce::JSON::parse (text) : juce::var();
}

std::optional<double> parseNumber (const juce::String& text)
{
    // A person may write "+3" or ".5", which JSON's own syntax lacks.
    auto number = text.trim();
    const auto isNegative = number.startsWithChar ('-');

    if (isNegative || number.startsWithChar ('+'))
        number = number.substring (1);

    if (number.startsWithChar ('.'))
        number = "0" + number;

    Scanner scanner { number.toRawUTF8() };

    // One sign is already gone, but skipNumber() would accept a minus of its own, so "--3" and
    // "+-3" are refused here.
    if (number.startsWithChar ('-') || ! scanner.skipNumber() || ! scanner.rest.empty())
        return {};

    const auto value = number.getDoubleValue();
    // "1e999" passes the scan but is too large for a double.
    return std::isfinite (value) ? std::optional (isNegative ? -value : value) : std::nullopt;
}
} // namespace Corvanta::UntrustedText
