// The program's file chooser: the platform's file dialog (the desktop's own
// where its platform theme provides one, Qt's otherwise), opened on the
// start folder with the proposed name already written.
#pragma once

#include "filechooser.h"

class TDialogFileChooser : public TFileChooser {
public:
    QString Choose(QWidget* pParent, const TFileChoice& choice) override;
};
