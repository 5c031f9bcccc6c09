#pragma once

/// The record of one map marker. What the fields beyond `type`, `x` and `y` mean depends on the list that holds it.
struct GenericScript {
    int type = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    int ai = 0;

    bool operator==(const GenericScript&) const = default;
};
