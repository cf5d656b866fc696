// A lesson: a folder that holds part of a list as its own plurinoms.txt, with
// the help texts beside it, so that the drill started there asks only those
// nouns. The lines are copied as they were; a comment at the top says from
// which list they come, which of its nouns they are, and when.
#pragma once

#include "listdocument.h"
#include "nounkinds.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Which nouns of the list the lesson takes, before any draw.
enum class TLessonSource { All, Kind, Group, Rows };

struct TLessonChoice {
    TLessonSource Source = TLessonSource::All;
    char Kind = 0;                     // for TLessonSource::Kind
    TNounGroup Group = TNounGroup::Al; // for TLessonSource::Group
    std::vector<int> Rows;             // for TLessonSource::Rows: rows of the document
    int Draw = 0; // when above 0 and below their number, that many of them drawn at random
};

// The rows of the nouns that the choice names, in the list's order: noun
// lines whose noun the exercise can ask (it has a plural); comments, lines
// without a code and nouns without a plural are left out.
std::vector<int> CandidateRows(const TListDocument& doc, const TLessonChoice& choice);

// The rows the lesson takes: the candidates, or as many of them as the
// choice draws, drawn by random and kept in the list's order.
std::vector<int> LessonRows(const TListDocument& doc, const TLessonChoice& choice,
                            QRandomGenerator& random);

// What the lesson takes, in French for its header: "les noms en -al, 8 tirés
// au hasard parmi 47".
QString ChoiceDescription(const TLessonChoice& choice, int iCandidates, int iChosen);

struct TLessonPlan {
    QString Title;
    QString Folder;     // the lesson's folder, made when missing
    QString SourceList; // the list the lines come from; empty for a list never saved
    QString Choice;     // ChoiceDescription()
    QDateTime Made;
};

// The folder where lessons go unless the teacher picks another: ~/Plurinoms.
QString DefaultLessonsDir();

// Why sName cannot name the lesson's folder, in French; empty when it can.
QString FolderNameError(const QString& sName);

// A folder name for a lesson titled sTitle: the title, less what no folder
// name may hold.
QString SuggestedFolderName(const QString& sTitle);

// The lesson's plurinoms.txt: the header, then the lines at aRows of doc as
// they are, each with its line end (a last line without one gets the list's).
std::string LessonListText(const TListDocument& doc, const std::vector<int>& aRows,
                           const TLessonPlan& plan);

// The title that a lesson's list gives itself in its header; empty for a
// list that is not a lesson.
QString LessonTitle(std::string_view sList);

// Makes the folder (and those above it), writes the list into it and puts
// the help texts beside it: those of the source list's folder when it has
// them, else those shipped with the program; help texts already in the
// folder are kept. An existing folder's list is replaced only with
// bReplace. False with the reason in French.
bool WriteLesson(const TLessonPlan& plan, std::string_view sList, bool bReplace, QString& sError);
