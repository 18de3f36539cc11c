// A tablet or headset that lives in a folder (see docs/devices.md). It is the current device for as long as it exists,
// and never touches the host's clock, network settings or power.
#pragma once

#include "engine/io/file_descriptor.h"
#include "platform/device/device.h"
#include "platform/device/simulator/call_journal.h"
#include "platform/device/simulator/command_socket.h"
#include "platform/device/simulator/simulated_application_host.h"
#include "platform/device/simulator/simulated_hardware.h"
#include "platform/device/simulator/simulator_commands.h"

namespace corvane {

class SimulatedHeadset;

class SimulatedDevice final : public IDevice {
public:
    static constexpr std::string_view SocketName = "simulator.sock";

    // Throws if the folder is no device, or if another process runs on it.
    explicit SimulatedDevice(const std::filesystem::path& folder);
    ~SimulatedDevice() override;

    const DeviceIdentity& Identity() const override { return identity; }
    const DeviceFolders& Folders() const override { return folders; }
    SystemInformation System() const override { return ReadHostInformation(); }

    SimulatedApplicationHost& Application() override { return application; }
    SimulatedNetwork& Network() override { return network; }
    SimulatedPower& Power() override { return power; }
    SimulatedStorageAccess& Storage() override { return storage; }
    IHeadset& Headset() override;
    // The device becomes a headset when it is first asked for one, which needs an engine.
    SimulatedHeadset& HeadsetSimulator();

    const std::filesystem::path& Root() const { return root; }
    SimulatorCommands& Commands() { return commands; }
    CallJournal& Journal() { return journal; }

    // Answers the commands that have arrived on the socket. Call it once per frame.
    void Poll() { socket.Poll(); }

private:
    void ReadDescription();
    void AddLifeCycleCommands();
    void AddHardwareCommands();
    void AddJournalCommands();

    std::filesystem::path root;
    FileDescriptor lock;
    DeviceFolders folders;
    DeviceIdentity identity;

    CallJournal journal;
    SimulatedApplicationHost application;
    SimulatedNetwork network;
    SimulatedPower power{journal};
    SimulatedStorageAccess storage{journal};

    SimulatorCommands commands;
    CommandSocket socket;
    std::unique_ptr<SimulatedHeadset> headset;
    Device::Scope scope{*this};
};

}  // namespace corvane
