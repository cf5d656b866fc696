// plurinoms-yardstick: the main window's layout shown as it comes from the
// form file, and nothing else: no noun list, no help window. Start-up times of
// the program are measured against it.
#include "ui_plurinoms.h"

#include <QApplication>
#include <QMainWindow>

class TYardstick : public QMainWindow, public Ui::TfPlurinoms {
public:
    TYardstick() { setupUi(this); }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TYardstick window;
    window.show();
    return QApplication::exec();
}
