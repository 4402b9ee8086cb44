/*
 * Reads the command line into options, then either serves until SIGINT or SIGTERM, or simulates
 * spins of one machine and prints the result. Naming a machine with --simulate chooses the second.
 * A standard exception from either path becomes a line on standard error and exit status 1.
 */
#include "standin/StandIn.h"
#include "standin/core/World.h"
#include "standin/features/WholeSpins.h"
#include "standin/slots/Machine.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

namespace {

std::string contentBesideProgram()
{
    // On Linux this link names the running executable, so the folder is found whatever the working
    // directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

void serveUntilInterrupted(const standin::Options& options)
{
    // Blocked before the server's threads start, so that they inherit the mask and leave the signals to us.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The server lives until this function returns. A signal that arrives while it is still
    // starting stays pending, and sigwait below then takes it at once.
    standin::StandIn server(options);
    server.priceMachinesAhead();
    // The port may have been picked by the system, so this line is how a caller learns it.
    // std::endl flushes, so that a reader on a pipe sees it right away.
    std::cout << "Listening on " << server.url() << std::endl;
    int received = 0;
    // Taking the signal here, instead of letting its default action end the process, lets the
    // function return and the server's destructor run.
    sigwait(&signals, &received);
}

/// Whole spins through the server's own handler, with every prize that their replies bring paid, on dice of the
/// machine and the bet's own, so that two bets are two samples.
void printSimulation(const standin::Options& options, const std::string& key, int spins, std::optional<int64_t> bet,
    bool raised, bool reelsOnly)
{
    // Without --seed, fixed seeds are used, 1 here and 0 for the player below, so the choice does
    // not vary between runs.
    standin::World world(options.contentFolder, "", options.seed.value_or(1), [] { return 0; });
    const standin::Machine& machine = world.machine(key);
    const int64_t wager = bet.value_or(machine.baseWager());
    // The division drops any remainder, so the check below needs both halves. With a base wager of
    // 50, a bet of 120 gives multiplier 2, which may well be offered, and only the remainder of 20
    // refuses it.
    const int64_t multiplier = wager / machine.baseWager();
    // Only the bets of its wager set are played, as the server takes no other.
    if (!machine.betMultipliers().contains(multiplier) || wager % machine.baseWager() != 0)
        throw std::invalid_argument(key + " offers no bet of " + std::to_string(wager));
    if (reelsOnly) {
        // These dice come from the key and the multiplier alone, so they replace whatever --seed
        // gave the world. The raised flag plays no part on this path either.
        world.dice = standin::Dice::seededBy(key + " at " + std::to_string(multiplier));
        std::cout << standin::Simulation::run(machine, world.dice, spins, multiplier).toString();
        return;
    }
    standin::WholeSpins player(world, key, wager, raised, options.seed.value_or(0));
    std::cout << player.play(spins).toString();
}

} // namespace

int main(int argc, char** argv)
{
    // The default must be in place before parsing, which overwrites it when --content-dir is
    // given.
    standin::Options options{.contentFolder = contentBesideProgram()};
    std::string machine;
    int spins = 1'000'000;
    // Left unset, it tells printSimulation to use the machine's base wager.
    std::optional<int64_t> bet;
    bool raised = false;
    bool reelsOnly = false;

    CLI::App app("The local game server and service back end. It listens on 127.0.0.1 only.");
    app.add_option("--port", options.port, "The port; any free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where accounts are kept; without it they are not saved");
    app.add_option("--content-dir", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Makes every run give the same spins");
    // The text needs converting to seconds, so a callback stores it instead of the library. The
    // ValidationError is thrown while parsing, and so is reported like the library's own errors.
    app.add_option_function<std::string>(
           "--clock-ahead",
           [&options](const std::string& text) {
               const std::optional<int64_t> seconds = standin::StandIn::secondsIn(text);
               if (!seconds)
                   throw CLI::ValidationError("--clock-ahead", "expected a length such as 8d, 36h, 90m or 600");
               options.clockAhead = *seconds;
           },
           "Moves the server's clock ahead by this much (8d, 36h, 90m or seconds), for good when accounts are kept")
        ->type_name("TIME");
    app.add_option("--tester", options.testers.players,
           "Lets this player (a qid) choose outcomes and use the developer's actions; give it once for each tester")
        ->type_name("QID");
    app.add_flag("--all-testers", options.testers.everyone,
        "Makes every player a tester, for a server that only its operator plays on");
    app.add_option("--simulate", machine, "Instead of serving, plays this machine and prints what it paid");
    app.add_option("--spins", spins, "How many spins to simulate")->check(CLI::PositiveNumber);
    app.add_option("--bet", bet, "The bet, in credits, at which to simulate; the machine's smallest by default")
        ->check(CLI::PositiveNumber);
    app.add_flag("--raised", raised, "Simulates with every chance that a live window or a charm raises, raised");
    app.add_flag("--reels-only", reelsOnly,
        "Simulates the reels and their bonuses alone, without the server's spin handler, and tells how often each "
        "came");
    // On a bad option or --help this macro prints its message and returns from main, so nothing
    // below starts.
    CLI11_PARSE(app, argc, argv);

    try {
        // When serving, the options for spins, bet, raised and reels only are ignored.
        if (machine.empty())
            serveUntilInterrupted(options);
        else
            printSimulation(options, machine, spins, bet, raised, reelsOnly);
        return 0;
    } catch (const std::exception& exception) {
        std::cerr << exception.what() << '\n';
        return 1;
    }
}
