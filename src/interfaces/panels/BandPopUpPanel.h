#pragma once

#include <functional>
#include <string_view>

#include "interfaces/panels/HorizontalPanel.h"
#include "interfaces/panels/PopUpPanel.h"
#include "interfaces/panels/WhiteScrollPanel.h"
#include "platform/display/Button.h"

/// A pop-up that veils the screen and springs a band with buttons open across its middle. It counts its own updates,
/// since the animation clocks stand still during a pause.
class BandPopUpPanel : public PopUpPanel {
public:
    /// The back key: closes the panel with `CONTINUE_FLAG`, in whatever phase it is.
    void keyDownPressed();

    WhiteScrollPanel backgroundQuad;
    HorizontalPanel horPanel;

protected:
    explicit BandPopUpPanel(double bandHeight);

    /// Adds a button to the band for the caller to place. Its pictures are `picturePrefix` and 1 or 2, and `onPress`
    /// is called only while the panel is open.
    platform::Button& addButton(std::string_view picturePrefix, std::string_view buttonName,
                                std::function<void()> onPress);
    /// What a button that dismisses the panel does: the back key's work, with a sound.
    void pressContinue();
    void lockButtons() override { horPanel.touchable = false; }

private:
    void startOpening() override;
    bool stepOpening() override;
    void updateBackdrop() override { backgroundQuad.update(); }

    double t_tick = 0;
};
