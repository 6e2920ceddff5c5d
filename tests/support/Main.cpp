/*
 * Runs the tests with one display and one framework for the whole process and a new home folder
 * for each test.
 */
#include "host/ScopedFramework.h"
#include "support/TemporaryHome.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace
{
struct HomeForEachTest : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { home.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

    std::optional<Corvanta::Testing::TemporaryHome> home;
};
} // namespace

int main (int argc, char* argv[])
{
    testing::InitGoogleTest (&argc, argv);

    if (GTEST_FLAG_GET (list_tests))
        return RUN_ALL_TESTS();

    // The constructor sets DISPLAY, so it must precede whatever connects to it; destruction in
    // reverse order lets the display outlive the framework.
    const Corvanta::Testing::VirtualDisplay display;
    const Corvanta::Host::ScopedFramework framework;

    testing::UnitTest::GetInstance()->listeners().Append (new HomeForEachTest);
    return RUN_ALL_TESTS();
}
