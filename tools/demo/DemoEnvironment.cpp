/*
 * Copies the rider's environment and moves the three XDG folder variables below the demo folder,
 * first keeping each rider value under the KEPT_PREFIX name.
 */
#include "DemoEnvironment.h"

#include "platform/DesktopEnvironment.h"

QProcessEnvironment DemoEnvironment::forAgent(const QProcessEnvironment& rider, const QString& sDemoFolder)
{
    const QList<QPair<QString, QString>> own = {{"XDG_DATA_HOME", sDemoFolder + "/data"},
                                                {"XDG_CONFIG_HOME", sDemoFolder + "/config"},
                                                {"XDG_CACHE_HOME", sDemoFolder + "/cache"}};
    QProcessEnvironment env = rider;
    for (const auto& folder : own) {
        // Reads from rider, not env, so the kept value is the rider's own, empty where the rider
        // had none.
        env.insert(QString::fromLatin1(DesktopEnvironment::KEPT_PREFIX) + folder.first,
                   rider.value(folder.first));
        env.insert(folder.first, folder.second);
    }
    return env;
}
