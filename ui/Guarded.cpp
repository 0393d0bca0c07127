// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Guarded.h"

#include "files/EditorWindow.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

bool Guarded(EditorQuestions& questions, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const Failure& failure) {
        questions.ShowError(Messages::WithFullStop(failure.OneLine()), failure.Detail());
    } catch (const std::exception& failure) {
        questions.ShowError(Messages::WithFullStop(QString::fromLocal8Bit(failure.what())),
                            QString());
    }
    return false;
}
