#pragma once

#include <array>
#include <memory>

#include "platform/Signal.h"
#include "platform/display/Container.h"

namespace platform {
class DeviceText;
class Stage;
}  // namespace platform

/// A developer's overlay of numbers to type and sliders to drag while the game runs, for code under tuning to read.
/// While `c1` is above 0, levels show their physics bodies.
class DebugInputPanel : public platform::Container {
public:
    explicit DebugInputPanel(platform::Stage& stage);
    ~DebugInputPanel() override;

    static DebugInputPanel& getInstance() { return *instance_; }

    /// Shows or hides the panel, in front of everything else.
    void toggle();

    /// An empty field reads 0, and one that holds no number reads not-a-number.
    double c1() const { return number(0); }
    double c2() const { return number(1); }
    double c3() const { return number(2); }
    double c4() const { return number(3); }
    /// From minus the slider's multiplier to plus its multiplier.
    double s1() const { return sliderValue(0); }
    double s2() const { return sliderValue(1); }
    double s3() const { return sliderValue(2); }
    double s4() const { return sliderValue(3); }
    /// Lines for other code to write into.
    platform::DeviceText& text1() { return *lines_[0]; }
    platform::DeviceText& text2() { return *lines_[1]; }
    platform::DeviceText& text3() { return *lines_[2]; }
    platform::DeviceText& text4() { return *lines_[3]; }

    void onTouch(const platform::Touch& touch) override;

private:
    class Field;
    struct Slider {
        platform::DisplayObject* handle = nullptr;
        Field* multiplier = nullptr;
        platform::DeviceText* display = nullptr;
    };

    void addLabels();
    void type(std::string_view text, bool eraseLast);
    void showValues();
    double number(int index) const;
    double sliderValue(int index) const;

    static inline DebugInputPanel* instance_ = nullptr;

    platform::Stage& stage_;
    std::array<Field*, 4> numbers_{};
    std::array<Slider, 4> sliders_{};
    std::array<platform::DeviceText*, 4> lines_{};
    Field* focus_ = nullptr;
    double grabOffset_ = 0;
    bool labelled_ = false;
    platform::Connection typing_;
    platform::Connection erasing_;
};
