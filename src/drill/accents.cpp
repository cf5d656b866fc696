// The special-character buttons: each appends its letter to the answer.
#include "plurinoms.h"

#include "accents.h"

void InsertChar(const std::string& sChar) {
    // Always at the end: the caret and any selection play no part.
    QLineEdit* pAnswer = fPlurinoms->edPl;
    pAnswer->setText(pAnswer->text() + QString::fromStdString(sChar));
    pAnswer->setFocus();
}

// One line a letter, its bytes named in accents.h.
// clang-format off
void TfPlurinoms::btAcircClick(QObject* /*Sender*/) { InsertChar(std::string(sAcirc)); }
void TfPlurinoms::btEaiguClick(QObject* /*Sender*/) { InsertChar(std::string(sEaigu)); }
void TfPlurinoms::btEgraveClick(QObject* /*Sender*/) { InsertChar(std::string(sEgrave)); }
void TfPlurinoms::btEcircClick(QObject* /*Sender*/) { InsertChar(std::string(sEcirc)); }
void TfPlurinoms::btEtremaClick(QObject* /*Sender*/) { InsertChar(std::string(sEtrema)); }
void TfPlurinoms::btIcircClick(QObject* /*Sender*/) { InsertChar(std::string(sIcirc)); }
void TfPlurinoms::btItremaClick(QObject* /*Sender*/) { InsertChar(std::string(sItrema)); }
void TfPlurinoms::btUcircClick(QObject* /*Sender*/) { InsertChar(std::string(sUcirc)); }
void TfPlurinoms::btCcedilClick(QObject* /*Sender*/) { InsertChar(std::string(sCcedil)); }
// clang-format on
