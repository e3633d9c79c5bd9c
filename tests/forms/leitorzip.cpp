/*
 * Loads the archive whole into memory, finds the end record near its tail, and from there walks
 * the central directory entry by entry. Each directory entry gives the method, the sizes, the name
 * and the offset of a local header, behind which the data lies. Stored data is copied and deflated
 * data goes through zlib. A bad entry discards what was read before it, so an empty map means
 * failure or an archive without entries.
 */
#include "leitorzip.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

quint16 u16(const QByteArray &b, qsizetype p) { return qFromLittleEndian<quint16>(b.constData() + p); }
quint32 u32(const QByteArray &b, qsizetype p) { return qFromLittleEndian<quint32>(b.constData() + p); }

bool inflaBruto(const QByteArray &comprimido, qsizetype tamanho, QByteArray &saida)
{
    saida.resize(tamanho);
    z_stream z{};
    // Negative window bits select raw deflate: ZIP entries carry no zlib header or checksum, and
    // inflate would reject them otherwise.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(comprimido.constData()));
    z.avail_in = uInt(comprimido.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return r == Z_STREAM_END && z.total_out == uLong(tamanho);
}

} // namespace

QMap<QString, QByteArray> LeZip(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray z = arquivo.readAll();
    // End of central directory: the last signature 0x06054b50.
    const qsizetype fim = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fim < 0 || fim + 22 > z.size())
        return {};
    const int entradas = u16(z, fim + 10);
    qsizetype p = u32(z, fim + 16);
    QMap<QString, QByteArray> arquivos;
    for (int i = 0; i < entradas; ++i) {
        if (p + 46 > z.size() || u32(z, p) != 0x02014b50)
            return {};
        const quint16 metodo = u16(z, p + 10);
        const quint32 comprimido = u32(z, p + 20);
        const quint32 tamanho = u32(z, p + 24);
        const quint16 nome = u16(z, p + 28), extra = u16(z, p + 30), comentario = u16(z, p + 32);
        const quint32 local = u32(z, p + 42);
        const QString nomeArquivo = QString::fromUtf8(z.mid(p + 46, nome));
        if (local + 30 > z.size() || u32(z, local) != 0x04034b50)
            return {};
        // The local header's own name and extra lengths count here, as its extra field may differ
        // from the directory's. With local 100, a name of 8 and no extra, the data starts at 138.
        const qsizetype dados = local + 30 + u16(z, local + 26) + u16(z, local + 28);
        const QByteArray bruto = z.mid(dados, comprimido);
        QByteArray conteudo;
        if (metodo == 0)
            conteudo = bruto;
        else if (metodo != 8 || !inflaBruto(bruto, tamanho, conteudo))
            return {};
        arquivos.insert(nomeArquivo, conteudo);
        p += 46 + nome + extra + comentario;
    }
    return arquivos;
}
