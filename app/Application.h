// The application object and the error display.
//
// Nothing may throw through Qt's event loop. Commands run their model calls
// through BVGuarded, and TBVApplication::notify catches whatever still
// escapes an event handler; both show the exception's message in a box titled
// "Brevikon Sudoku" and the game goes on.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

class TBVPrompter;
class QWidget;

inline const char* const BVApplicationTitle = "Brevikon Sudoku";

// Shows Message in the application's error box through Prompter (or, when
// there is none, through a plain message box).
void BVShowError(TBVPrompter* Prompter, QWidget* Parent, const QString& Message);

// The message of the exception in flight; call inside a catch block.
QString BVCurrentExceptionMessage();

// Runs Fn; an exception is shown in the error box. Returns false when one was.
template <class F>
bool BVGuarded(TBVPrompter* Prompter, QWidget* Parent, F&& Fn) {
    try {
        std::forward<F>(Fn)();
        return true;
    } catch (...) {
        BVShowError(Prompter, Parent, BVCurrentExceptionMessage());
        return false;
    }
}

class TBVApplication : public QApplication {
    Q_OBJECT

public:
    TBVApplication(int& argc, char** argv);

    // The prompter used for errors that escape an event handler.
    void SetPrompter(TBVPrompter* Prompter) { FPrompter = Prompter; }

    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    TBVPrompter* FPrompter = nullptr;
};
