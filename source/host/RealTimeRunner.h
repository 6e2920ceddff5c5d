#pragma once

#include "host/PluginHost.h"

#include <chrono>
#include <thread>

namespace Corvanta::Host
{
/** Feeds a prepared host silence from a thread of its own, at the pace of a sound card, for as long as it lives. */
class RealTimeRunner
{
public:
    explicit RealTimeRunner (PluginHost& host) : thread ([this, &host] { run (host); }) {}

    ~RealTimeRunner()
    {
        shouldStop = true;
        thread.join();
    }

private:
    void run (PluginHost& host) const
    {
        juce::AudioBuffer<float> block (InletDefinitions::numChannels, 512);
        const std::chrono::duration<double> blockTime (block.getNumSamples() / host.getProcessor().getSampleRate());

        for (auto due = std::chrono::steady_clock::now() + blockTime; ! shouldStop; due += blockTime)
        {
            block.clear();
            host.process (block);
            std::this_thread::sleep_until (due);
        }
    }

    std::atomic<bool> shouldStop { false };
    std::thread thread;
};
} // namespace Corvanta::Host
