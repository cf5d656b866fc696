// What the teacher last chose to put on paper (the parts, the columns, the
// articles, the order of the nouns), kept between runs in the editor's settings, so that
// the worksheet of next week comes out as this week's.
#pragma once

#include "worksheet.h"

#include <QSettings>

struct TPaperChoice {
    TWorksheetOptions Options;
    bool Shuffled = false;
};

class TPaperSettings {
public:
    // The settings where the choice lives: the editor's own, unless a test
    // hands over others.
    explicit TPaperSettings(QSettings* pSettings = nullptr);

    // The choice stored, the defaults where nothing sound is.
    TPaperChoice Load() const;
    void Store(const TPaperChoice& choice);

private:
    QSettings ownSettings;
    QSettings& settings;
};
