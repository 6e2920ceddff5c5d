#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Parsers for text that comes from a host or a file.

    The framework's parsers recurse without limit and trust escapes and sizes, so only text that has
    passed a strict, non-recursive check of its syntax is handed on to them.
*/
namespace Corvanta::UntrustedText
{
/** The file's text; empty if it cannot be read or is far too large to be one of ours. */
juce::String readFile (const juce::File&);

/** Accepts elements, attributes and comments; no text content, document type or namespace. */
std::unique_ptr<juce::XmlElement> parseXml (const juce::String&);

/** Accepts nested arrays of numbers and unescaped strings; anything else gives a void var. */
juce::var parseJsonArray (const juce::String&);

/** Accepts a finite decimal number, with nothing but white space around it. */
std::optional<double> parseNumber (const juce::String&);
} // namespace Corvanta::UntrustedText
