#pragma once
// A field typed as the user types it: the keyboard to the field's window and the field, its whole
// text typed over key by key; then, for `TippeUndVerlasse`, the field left with Tab, which judges
// what was typed.

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "support/WarteBis.h"

namespace testhilfe {

inline void Tippe(QLineEdit& feld, const QString& text)
{
    feld.window()->activateWindow();
    feld.setFocus();
    ASSERT_TRUE(WarteBis([&] { return feld.hasFocus(); }));
    feld.selectAll();
    QTest::keyClick(&feld, Qt::Key_Backspace);
    QTest::keyClicks(&feld, text);
}

inline void TippeUndVerlasse(QLineEdit& feld, const QString& text)
{
    Tippe(feld, text);
    QTest::keyClick(&feld, Qt::Key_Tab);
}

}  // namespace testhilfe
