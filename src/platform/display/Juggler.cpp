#include "platform/display/Juggler.h"

namespace platform {

void Animatable::leaveClock() {
    if (!clock_) return;
    clock_->members_[place_] = nullptr;
    ++clock_->gaps_;
    clock_ = nullptr;
}

Juggler::~Juggler() {
    for (Animatable* member : members_) {
        if (member) member->clock_ = nullptr;
    }
}

void Juggler::add(Animatable& member) {
    member.leaveClock();
    member.clock_ = this;
    member.place_ = members_.size();
    members_.push_back(&member);
}

void Juggler::advanceTime(double seconds) {
    closeGaps();
    // By index: members added meanwhile start at the next advance, and those leaving leave a gap.
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (Animatable* member = members_[i]) member->advanceTime(seconds);
    }
}

void Juggler::closeGaps() {
    if (gaps_ == 0) return;
    std::erase(members_, nullptr);
    for (std::size_t i = 0; i < members_.size(); ++i) members_[i]->place_ = i;
    gaps_ = 0;
}

}  // namespace platform
