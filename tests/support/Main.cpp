// The main of every test program: each case starts from a fresh process state, whatever ran before it.
#include "tests/support/FreshState.h"

#include <gmock/gmock.h>

namespace {

class Freshener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { test::FreshState::restore(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Freshener);
    return RUN_ALL_TESTS();
}
