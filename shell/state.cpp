#include "state.h"

namespace shell {

namespace {
SharedState& instance() {
    static SharedState s;
    return s;
}
} // namespace

SharedState& Module1() { return instance(); }

void resetSharedState() { instance() = SharedState{}; }

} // namespace shell
