#pragma once

#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "support/BackupDialogFixture.h"
#include "support/ControllerTestDevices.h"
#include "support/DriveTree.h"
#include "support/TestHttpServer.h"
#include "support/ZipBuilder.h"

#include <QByteArray>
#include <QDir>

// An install of the agent's device package that the update offer left to run, for tests of the install
// dialog beside the backup dialog (BackupDialogFixture): the device plugged is drive, a system drive of its
// own, and the package, which writes program onto it, is served by server and named by the work list.
// Download progress is reported at every piece. The test then picks the archive program that unpacks it.
class OfferedInstall
{
public:
    static bool prepare(DriveTree& drive, TestHttpServer& server, const QByteArray& program)
    {
        BackupDialogFixture::unplug();
        if (!drive.writeVersion("osm", "1.0;old;1;") || !QDir().mkpath(drive.root() + "KORVO/Map"))
            return false;
        ControllerTestDevices::install()->m_volumes.addVolume(drive.root(), "ZEQ_SYSTEM");
        BackupDialogFixture::plug(BackupDialogFixture::uuid(), {drive.root(), drive.root() + "data/"});
        ZipBuilder zip;
        zip.addFile("KORVO/Program/program.bin", program);
        const QByteArray package = zip.bytes();
        if (!server.start())
            return false;
        server.setHandler([package](const TestHttpServer::Request& request) {
            return TestHttpServer::fileAnswer(request, package);
        });
        QDir(AgentFolders::tempDir()).removeRecursively();
        if (!QDir().mkpath(AgentFolders::tempDir()) ||
            !WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                                 {{"APPLICATION", "2026-01-02", "103", QString::number(package.size()),
                                   server.url("/App_1.zip"), "notes"}}))
            return false;
        AgentTiming::set(AgentTiming::DOWNLOAD_PROGRESS, 0);
        return true;
    }
};
