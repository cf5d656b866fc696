// The special-character buttons: each appends its letter to the answer.
#include "plurinoms.h"

void InsertChar(const std::string& sChar) {
    // Always at the end: the caret and any selection play no part.
    QLineEdit* pAnswer = fPlurinoms->edPl;
    pAnswer->setText(pAnswer->text() + QString::fromStdString(sChar));
    pAnswer->setFocus();
}

// The letters are precomposed, two UTF-8 bytes each, as a keyboard types them.
// clang-format off
void TfPlurinoms::btAcircClick(QObject* /*Sender*/) { InsertChar("\xC3\xA2"); }  // â
void TfPlurinoms::btEaiguClick(QObject* /*Sender*/) { InsertChar("\xC3\xA9"); }  // é
void TfPlurinoms::btEgraveClick(QObject* /*Sender*/) { InsertChar("\xC3\xA8"); } // è
void TfPlurinoms::btEcircClick(QObject* /*Sender*/) { InsertChar("\xC3\xAA"); }  // ê
void TfPlurinoms::btEtremaClick(QObject* /*Sender*/) { InsertChar("\xC3\xAB"); } // ë
void TfPlurinoms::btIcircClick(QObject* /*Sender*/) { InsertChar("\xC3\xAE"); }  // î
void TfPlurinoms::btItremaClick(QObject* /*Sender*/) { InsertChar("\xC3\xAF"); } // ï
void TfPlurinoms::btUcircClick(QObject* /*Sender*/) { InsertChar("\xC3\xBB"); }  // û
void TfPlurinoms::btCcedilClick(QObject* /*Sender*/) { InsertChar("\xC3\xA7"); } // ç
// clang-format on
