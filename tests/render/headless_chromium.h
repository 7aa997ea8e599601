#pragma once

// Headless Chromium for the rendering tests: found on the PATH, run with a
// fresh profile and no network chatter, and asked for a screenshot or for
// the document it made of a page.

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <unistd.h>

namespace hueloom::testing {

inline QString FindChromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

// The arguments of every run: headless, with `profile` as a fresh profile,
// and no network chatter.
inline QStringList HeadlessArguments(const QString& profile) {
    QStringList arguments = {
        QStringLiteral("--headless"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--disable-quic"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--user-data-dir=") + profile,
    };
    // Chromium refuses to run as root inside its sandbox.
    if (geteuid() == 0) {
        arguments.prepend(QStringLiteral("--no-sandbox"));
    }
    return arguments;
}

// Runs Chromium with `arguments`; false when it does not end within a minute.
inline bool RunChromium(QProcess& browser, const QString& chromium, const QStringList& arguments) {
    browser.start(chromium, arguments);
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        return false;
    }
    return true;
}

// `file` as Chromium draws it in a window of `width` × `height` CSS pixels at
// `scale` device pixels each; `stem` names the profile and the screenshot.
// A null image when Chromium fails.
inline QImage Screenshot(const QString& chromium, const QString& file, const QString& stem,
                         int width, int height, int scale) {
    QStringList arguments = HeadlessArguments(stem + QStringLiteral(".profile"));
    arguments << QStringLiteral("--hide-scrollbars")
              << QStringLiteral("--force-device-scale-factor=%1").arg(scale)
              << QStringLiteral("--window-size=%1,%2").arg(width).arg(height)
              << QStringLiteral("--screenshot=") + stem + QStringLiteral(".png")
              << QUrl::fromLocalFile(file).toString();
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.setStandardOutputFile(QProcess::nullDevice());
    if (!RunChromium(browser, chromium, arguments)) {
        return {};
    }
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The document of `file` once Chromium has loaded it and run whatever it
// would run (time enough, in the browser's own clock, for an error handler),
// as Chromium writes it out; empty when Chromium fails.
inline QString LoadedDocument(const QString& chromium, const QString& file,
                              const QString& profile) {
    QStringList arguments = HeadlessArguments(profile);
    arguments << QStringLiteral("--virtual-time-budget=2000") << QStringLiteral("--dump-dom")
              << QUrl::fromLocalFile(file).toString();
    QProcess browser;
    browser.setStandardErrorFile(QProcess::nullDevice());
    if (!RunChromium(browser, chromium, arguments)) {
        return {};
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
}

} // namespace hueloom::testing
