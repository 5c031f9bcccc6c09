#pragma once

#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/services/GameServices.h"

class GameText;

/// The game services' own list of achievements or best scores, drawn like the game's menus: the drifting pattern, the
/// list's name in the big font, and a white band with a line for each entry. In device pixels, over the whole screen.
class ServiceListPanel : public platform::Container {
public:
    explicit ServiceListPanel(const platform::GameServices::List& list);

    struct Line {
        GameText& label;
        GameText& value;
    };
    std::vector<Line> lines;

private:
    void addHeading(const platform::GameServices::List& list, int bandTop);
    /// A ruled row has a line under it.
    void addRow(const platform::GameServices::List::Row& row, int top, bool ruled);
};

/// A short word from the game services, in a speech balloon near the top of the screen. In device pixels.
class ServiceNoticePanel : public platform::Container {
public:
    explicit ServiceNoticePanel(const std::string& text);
};

/// Hands the game services the two panels above.
platform::GameServices::Look serviceLook();
