#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/async/task.h"
#include "framework/io/archive.h"
#include "framework/io/global_storage.h"

namespace game {

/// A step that drives one request to the global storage.
template <class Queue>
class StorageTask : public framework::Task {
protected:
    Status DoExecute(float deltaTime) override {
        _queue.Execute(deltaTime);
        return _status;
    }
    void Finish(bool succeeded) { _status = succeeded ? Status::Succeeded : Status::Failed; }

    Queue _queue;

private:
    Status _status = Status::Running;
};

/// Reports whether a file is stored, and on which device.
class CheckLocalRosterTask : public StorageTask<framework::GlobalStorage::Finder> {
public:
    CheckLocalRosterTask(std::string fileName, std::function<void(bool, int)> resultCallback);
};

class LoadLocalRosterTask : public StorageTask<framework::GlobalStorage::Reader> {
public:
    using Result = framework::GlobalStorage::ReadResult;

    LoadLocalRosterTask(std::string fileName, int deviceID, std::function<void(const Result&)> resultCallback);
};

class DeleteLocalRosterTask : public StorageTask<framework::GlobalStorage::Deleter> {
public:
    DeleteLocalRosterTask(std::string fileName, int deviceID);
};

/// Stores a file in the place of the one of that name, which survives if anything goes wrong.
class WriteLocalRosterTask : public framework::Task {
public:
    using Result = framework::GlobalStorage::WriteResult;

    WriteLocalRosterTask(std::string fileName, framework::BytesPtr data,
                         std::function<void(const Result&)> resultCallback);

protected:
    void DoStart() override;

private:
    std::string _fileName;
    framework::BytesPtr _data;
    std::function<void(const Result&)> _resultCallback;
};

/// Content bundles lie in the same storage as rosters.
using LoadLocalContentTask = LoadLocalRosterTask;
using WriteLocalContentTask = WriteLocalRosterTask;

/// Checks an archive's header and every file in it. The callback gets nothing for a bad one.
class ValidateRosterTask : public framework::Task {
public:
    using Callback = std::function<void(const std::optional<framework::Archive>&)>;

    ValidateRosterTask(framework::BytesPtr roster, Callback resultCallback)
        : _roster(std::move(roster)), _resultCallback(std::move(resultCallback)) {}

    static std::optional<framework::Archive> Validate(const framework::BytesPtr& roster);

protected:
    void DoStart() override { _resultCallback(Validate(_roster)); }

private:
    framework::BytesPtr _roster;
    Callback _resultCallback;
};

/// The digits that the popup about a failed update shows, for support.
struct RosterUpdateErrorCodes {
    static RosterUpdateErrorCodes& Current();

    std::string RosterUpdateLastTeamId = "-1";
    std::string RosterUpdateDeleteErrorCode = "0";
    std::string RosterUpdateWriteErrorCode = "0";
    std::string RosterUpdateResultErrorCode = "0";
    std::string RosterUpdateErrorErrorCode = "0";
    /// All of them joined; empty until an update has ended.
    std::string RosterUpdateFailedErrorCode;
};

}  // namespace game
