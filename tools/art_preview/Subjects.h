#pragma once

#include <string>

class ContactSheet;

// Each adds what a file holds to the sheet, and gives false, after a log line, when the file cannot be loaded.

/// The frames whose names contain `filter`.
bool addSpriteSheet(ContactSheet& sheet, const std::string& path, const std::string& filter);
/// A strip of `moments` poses for each animation whose name contains `filter`.
bool addSkeleton(ContactSheet& sheet, const std::string& name, const std::string& filter, int moments);
/// A line of `text`, unless the font has none of its letters.
bool addBitmapFont(ContactSheet& sheet, const std::string& path, const std::string& text);
