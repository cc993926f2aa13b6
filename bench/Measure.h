// Runs clients that fetch the same files from the same server in rounds,
// each timed at the server, and sums the rounds up by their medians.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/AccessLog.h"

// One client fetching every file of a case into a folder; false on failure.
struct Client {
  const char* name;
  std::function<bool(const std::filesystem::path& folder)> run;
  std::vector<ServerTiming> runs;  // the timed runs that served every file
  bool failed = false;
};

// The median of some values, and their least and greatest.
struct Spread {
  double median = 0, min = 0, max = 0;
};
Spread SpreadOf(std::vector<double> values);

// Each run's seconds a file.
Spread PerFile(const Client& client);

// Runs one untimed round and then rounds timed ones: in every round each
// client fetches the files once into a fresh folder, and the client that
// goes first moves on by one from round to round. Prints a line per client.
void Measure(const char* title, size_t files, int rounds, std::vector<Client>& clients,
             AccessLog& log, const std::filesystem::path& work);

// Prints the program's median time a file over the other's, and whether it
// is within target.
bool Ratio(const Client& program, const Client& other, double target);
