#pragma once

// Headless Chromium for the rendering tests: found on the PATH, run with a
// fresh profile and no network chatter, and asked for a screenshot.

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

// `file` as Chromium draws it in a window of `width` × `height` CSS pixels at
// `scale` device pixels each; `stem` names the profile and the screenshot.
// A null image when Chromium fails.
inline QImage Screenshot(const QString& chromium, const QString& file, const QString& stem,
                         int width, int height, int scale) {
    QStringList arguments = {
        QStringLiteral("--headless"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--disable-quic"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--hide-scrollbars"),
        QStringLiteral("--user-data-dir=") + stem + QStringLiteral(".profile"),
        QStringLiteral("--force-device-scale-factor=%1").arg(scale),
        QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
        QStringLiteral("--screenshot=") + stem + QStringLiteral(".png"),
        QUrl::fromLocalFile(file).toString(),
    };
    // Chromium refuses to run as root inside its sandbox.
    if (geteuid() == 0) {
        arguments.prepend(QStringLiteral("--no-sandbox"));
    }
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.start(chromium, arguments);
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        return {};
    }
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace hueloom::testing
