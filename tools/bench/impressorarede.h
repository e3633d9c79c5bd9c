#pragma once

#include <atomic>
#include <thread>

// A network label printer for the benchmarks: it takes every connection on 127.0.0.1 and reads it
// to its end, counting the bytes received.
class ImpressoraRede {
public:
    ImpressoraRede();
    ~ImpressoraRede();
    ImpressoraRede(const ImpressoraRede &) = delete;
    ImpressoraRede &operator=(const ImpressoraRede &) = delete;

    int porta() const { return m_porta; }
    std::atomic<long long> bytes{0};
    std::atomic<long long> conexoes{0}; // connections read to their end
    // When the last connection was read to its end (steady clock, ns since its epoch).
    std::atomic<long long> ultimaLeitura{0};

private:
    int m_fd = -1;
    int m_porta = 0;
    std::thread m_thread;
};
