// A race of our own in a slot that Qt's event loop calls, as every step of the frame loop is called. The race detector
// must report it with the project's suppressions, or they hide races in all that the applications do.
#include <QCoreApplication>
#include <QTimer>
#include <thread>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int shared = 0;
    std::thread other([&] { shared = 1; });
    QTimer::singleShot(100, &application, [&] {
        shared = 2;
        application.quit();
    });
    const int status = QCoreApplication::exec();
    other.join();
    return status + shared - 2;
}
