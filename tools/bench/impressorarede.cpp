/*
 * Listens on a loopback port picked by the system and drains connections one at a time on a
 * background thread, which publishes its counts through atomics.
 */
#include "impressorarede.h"

#include <QtGlobal>

#include <chrono>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

ImpressoraRede::ImpressoraRede()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) != 0
        || ::listen(m_fd, 16) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0)
        qFatal("the printer cannot listen");
    m_porta = ntohs(endereco.sin_port);
    m_thread = std::thread([this] {
        char buffer[4096];
        for (;;) {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            for (ssize_t n; (n = ::read(c, buffer, sizeof buffer)) > 0;)
                bytes += n;
            ::close(c);
            ultimaLeitura = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            // Raised last, so a reader that sees the new count also finds this connection's bytes
            // and ultimaLeitura in place.
            ++conexoes;
        }
    });
}

ImpressoraRede::~ImpressoraRede()
{
    ::shutdown(m_fd, SHUT_RDWR);
    ::close(m_fd);
    // The shutdown makes the blocked accept fail, which ends the loop; a client still connected
    // holds the join until it closes.
    m_thread.join();
}
