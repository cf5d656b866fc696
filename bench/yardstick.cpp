// plurinoms-yardstick: what any Qt program pays to show a main window: a
// window of the drill's size with a menu bar and a label, nothing loaded.
// Start-up times of the program are measured against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Exercice"))->addAction(QStringLiteral("Nouveau"));
    window.setCentralWidget(new QLabel(QStringLiteral("Le pluriel des plurinoms.")));
    window.resize(815, 328); // the drill's main window with its menu bar
    window.show();
    return QApplication::exec();
}
