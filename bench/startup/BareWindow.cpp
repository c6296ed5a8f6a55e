// What the start-up bench measures the program against: the least a Qt
// Widgets program does to show one full-screen window with one still picture,
// read from the file named on the command line.

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    QLabel window;
    window.setPixmap(QPixmap(app.arguments().at(1)));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.showFullScreen();
    return app.exec();
}
