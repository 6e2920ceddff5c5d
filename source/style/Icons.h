#pragma once

#include "style/SillyColors.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's icons, each one filled path in units of its own. */
namespace Corvanta::Icons
{
juce::Path magnifier();
juce::Path folder();
juce::Path floppyDisk();
juce::Path target();
juce::Path loop();
juce::Path oneShot();
juce::Path oneWayArrow();
juce::Path twoWayArrow();
juce::Path openPadlock();
juce::Path closedPadlock();
juce::Path midiSocket();
juce::Path magnet();

/** What a button shows in one of its toggle states. */
struct Face
{
    juce::Path path;
    SillyColors::IconColours colours = SillyColors::iconColours;
};

void setFaces (juce::DrawableButton&, const Face& off, const Face& on);
} // namespace Corvanta::Icons
