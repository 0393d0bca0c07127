// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether another running copy of the editor holds unsaved edits to the script: a journal of the
// script's in the folder, locked by the copy that writes it, other than `own`, this copy's.
bool EditedByAnotherCopy(const QString& folder, const QString& script, const QString& own);
