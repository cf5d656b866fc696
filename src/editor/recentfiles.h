// The lists opened lately, newest first, kept between runs in the editor's
// settings.
#pragma once

#include <QSettings>
#include <QStringList>

class TRecentFiles {
public:
    static constexpr int iMost = 8;

    // The settings where the list lives: the editor's own, unless a test
    // hands over others.
    explicit TRecentFiles(QSettings* pSettings = nullptr);

    QStringList Files() const;
    // Puts sPath first (as an absolute path), once.
    void Add(const QString& sPath);
    void Remove(const QString& sPath);

private:
    void Store(const QStringList& aFiles);

    QSettings ownSettings;
    QSettings& settings;
};
