/*
 * Fills a TParametrizacaoPeriferico from a single database row that joins a station, one of its
 * scale items and that item's model. LeParametrosBalanca clears the caller's struct, picks the
 * item filter, runs the query and copies the row column by column. The copy goes through small
 * converters that turn null into 0 or empty text, so it needs no branch per field. Precedence
 * between item, station and model is settled inside the SQL, which means a change of fallback
 * belongs there and not in the copy.
 */
#include "parametrizacaoperiferico.h"

#include "session/consulta.h"
#include "session/plataforma.h"

#include <QSqlRecord>

#include <cmath>

// Compares in capitals, so "par" and "PAR" both give ppPar. Empty text matches no name and takes
// the last return: a loaded row without a parity gives ppEspaco, while a struct that was never
// loaded holds ppNenhum.
TParidadePeriferico ParidadeDeTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("NENHUM"))
        return ppNenhum;
    if (t == QLatin1String("PAR"))
        return ppPar;
    // The accent makes this a UTF-16 literal, since QLatin1String would take each byte of the
    // accented letter as a separate character. The accent is required: "IMPAR" does not match and
    // falls through to space parity.
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == QLatin1String("MARCA"))
        return ppMarca;
    return ppEspaco;
}

TControleFluxo ControleFluxoDeTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("HARDWARE"))
        return cfHardware;
    if (t == QLatin1String("SOFTWARE"))
        return cfSoftware;
    // Reached by "NENHUM", by empty text from a null column and by any unknown name.
    return cfNenhum;
}

namespace {

// The scale values come from the item when it has them, else from the station (p_ columns
// and pbi_ columns of the same name); b_ columns are the model's.
const char *const SqlParametros = R"(/* ROTINASBALANCA */
select p.id_parametro_balanca,
       pbi.id_parametro_balanca_item,
       coalesce(pbi.armazena_buffer, p.armazena_buffer) as armazena_buffer,
       upper(coalesce(b.nome_modelo_balanca, p.balanca)) as balanca,
       upper(coalesce(b.rotina, 'G')) as rotina,
       coalesce(pbi.porta, p.porta) as porta,
       coalesce(pbi.sleep, p.sleep) as sleep,
       coalesce(pbi.caracter_estab, p.caracter_estab) as caracter_estab,
       coalesce(pbi.caracter_zerada, p.caracter_zerada) as caracter_zerada,
       coalesce(pbi.mascara_string_peso, p.mascara_string_peso) as mascara_string_peso,
       coalesce(pbi.utiliza_estabilizacao_balanca, p.utiliza_estabilizacao_balanca, 1) as utiliza_estabilizacao_balanca,
       coalesce(p.utiliza_estabilizacao_balancao, 1) as utiliza_estabilizacao_balancao,
       coalesce(pbi.tamanho_buffer, 0) as tamanho_buffer,
       coalesce(pbi.tamanho_string, p.tamanho_string) as tamanho_string,
       coalesce(pbi.numero_decimais, p.numero_decimais) as numero_decimais,
       coalesce(pbi.casas_decimais_arredonda_peso, p.casas_decimais_arredonda_peso) as casas_decimais_arredonda_peso,
       coalesce(pbi.inicio_string, p.inicio_string) as inicio_string,
       coalesce(pbi.fim_string, p.fim_string) as fim_string,
       coalesce(pbi.posicoes_peso, p.posicoes_peso) as posicoes_peso,
       coalesce(pbi.posicoes_estab, p.posicoes_estab) as posicoes_estab,
       coalesce(pbi.quantidade_verificacao_peso, p.quantidade_verificacao_peso) as quantidade_verificacao_peso,
       coalesce(pbi.variacao_verificacao_peso, p.variacao_verificacao_peso) as variacao_verificacao_peso,
       coalesce(pbi.bits_segundos, p.bits_segundos) as bits_segundos,
       coalesce(pbi.bits_dados, p.bits_dados) as bits_dados,
       coalesce(pbi.bits_parada, p.bits_parada) as bits_parada,
       coalesce(pbi.paridade, p.paridade) as paridade,
       coalesce(pbi.controle_fluxo, p.controle_fluxo) as controle_fluxo,
       coalesce(pbi.intervalo_peso, p.intervalo_peso) as intervalo_peso,
       p.porta_leitor, p.tipo_leitor, p.string_inicio_leitor, p.string_fim_leitor,
       p.bits_segundos_leitor, p.bits_dados_leitor, p.bits_parada_leitor, p.paridade_leitor,
       p.controle_fluxo_leitor, p.enviar_feedback_leitor_serial,
       coalesce(pbi.forma_envio_peso, b.forma_envio_peso) as forma_envio_peso,
       coalesce(pbi.posicao_inicio_seq_pesagem, b.posicao_inicio_seq_pesagem) as posicao_inicio_seq_pesagem,
       coalesce(pbi.tamanho_seq_pesagem, b.tamanho_seq_pesagem) as tamanho_seq_pesagem,
       p.ativa_leitor_2, p.porta_leitor_2, p.tipo_leitor_2, p.string_inicio_leitor_2,
       p.string_fim_leitor_2, p.tamanho_string_leitor_2, p.bits_segundos_leitor_2,
       p.bits_dados_leitor_2, p.bits_parada_leitor_2, p.paridade_leitor_2,
       p.controle_fluxo_leitor_2, p.env_feedback_leitor_serial_2,
       p.porta_leitor_ph, p.tipo_leitor_ph, p.bits_segundos_leitor_ph, p.bits_dados_leitor_ph,
       p.bits_parada_leitor_ph, p.paridade_leitor_ph, p.controle_fluxo_leitor_ph,
       p.utiliza_leitor_ph, p.string_inicio_leitor_ph, p.string_fim_leitor_ph,
       p.tamanho_string_leitor_ph, p.tamanho_medicao_ph, p.posicao_inicio_medicao_ph,
       p.numero_decimais_medicao_ph,
       p.usa_spool_impressao_etiqueta, p.terminal_sem_porta_serial, p.utiliza_rfid,
       p.equip_clas_utiliza, p.equip_clas_confirmacao_auto, p.equip_clas_carc_ini_str,
       p.equip_clas_carc_fim_str, p.equip_clas_porta, p.equip_clas_bits_segundos,
       p.equip_clas_bits_dados, p.equip_clas_bits_parada, p.equip_clas_paridade,
       p.equip_clas_controle_fluxo, p.equip_clas_inicio_toucinho, p.equip_clas_tamanho_toucinho,
       p.equip_clas_inicio_lombo, p.equip_clas_tamanho_lombo, p.equip_clas_inicio_pcm,
       p.equip_clas_tamanho_pcm,
       pbi.comando_leitura_balanca, pbi.protocolo_captura_peso,
       p.trocar_prod_balanca_zerada, p.porta_impressora_1, p.porta_impressora_2,
       pbi.comunicacao, pbi.ip, pbi.ip_porta, p.terminal_dif, pbi.detectar_porta_serial
  from varno_pcp.parametro_balanca p
  left join varno_pcp.parametro_balanca_item pbi on pbi.id_parametro_balanca = p.id_parametro_balanca
  left join varno_pcp.balanca b on b.id_balanca = pbi.id_balanca
 where p.estacao = :nome_estacao
   and p.codigo_empresa = :codigo_empresa
   and %1
 order by pbi.id_parametro_balanca_item
 limit 1)";

// Numbers come as exact text; whole-number fields take the value rounded.
double real(const QVariant &valor)
{
    // Null and text that does not parse both end as 0, so a caller cannot tell them from a stored
    // zero. Parsing follows the C locale whatever the machine's settings: "12.5" is read, "12,5"
    // gives 0.
    if (valor.isNull())
        return 0;
    bool ok = false;
    const double d = valor.toString().toDouble(&ok);
    return ok ? d : 0;
}

int inteiro(const QVariant &valor)
{
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3; a plain cast would cut
    // both to 2 and -2.
    return static_cast<int>(std::llround(real(valor)));
}

QString texto(const QVariant &valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// Windows port names are written in capitals; a device path keeps its case.
QString porta(const QVariant &valor)
{
    const QString nome = texto(valor);
    // Trimming applies only to names recognised as Windows ports; any other name is returned
    // exactly as stored, surrounding spaces included.
    return plataforma::nomePortaWindows(nome) ? nome.trimmed().toUpper() : nome;
}

QVariant id(const QVariant &valor)
{
    return valor.isNull() ? QVariant(0) : QVariant(real(valor));
}

} // namespace

void LeParametrosBalanca(int codigoEmpresa, const QString &nomeEstacao, int itemBalanca,
                         TParametrizacaoPeriferico &parametros)
{
    // Clearing first matters when no row is found: the caller then gets the defaults, with
    // Parametrizado false, and not the values of a previously loaded station.
    parametros = TParametrizacaoPeriferico();
    // With an item id the filter drops rows without an item, so an id belonging to another station
    // or company finds nothing and there is no fallback to the station. With 0, the coalesce lets
    // through both an item whose padrao is null and a station with no items, where the left join
    // leaves padrao null. If several items qualify, the lowest item id wins through the order by
    // and limit 1.
    const QString filtro = itemBalanca != 0
                               ? QStringLiteral("pbi.id_parametro_balanca_item = :item_balanca")
                               : QStringLiteral("coalesce(pbi.padrao, 1) = 1");
    // Only one of the two fixed filters is put into the text; the caller's values are bound.
    // Because of arg(), a literal percent sign followed by a digit must not be added to the SQL.
    Consulta q(QString::fromLatin1(SqlParametros).arg(filtro));
    q.bind(QStringLiteral(":nome_estacao"), nomeEstacao);
    q.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa);
    // The placeholder exists only in the filter used for a non-zero item, so it is bound under the
    // same condition.
    if (itemBalanca != 0)
        q.bind(QStringLiteral(":item_balanca"), itemBalanca);
    q.executa();
    if (!q.proximo())
        return;
    // Columns are looked up by name, so the select list may be reordered, but an alias and the
    // name used here must change together.
    const auto v = [&q](const char *coluna) { return q.valor(QLatin1String(coluna)); };
    TParametrizacaoPeriferico &p = parametros;
    // Set only once a row exists. The port functions test it to choose between these values and
    // the saved port configuration.
    p.Parametrizado = true;
    // Only 1 counts as on; null, 0 or 2 give false. The other bool fields follow the same test.
    p.ArmazenaBuffer = inteiro(v("armazena_buffer")) == 1;
    // The model's name goes before the station's own text, and the query returns it in capitals.
    // The routine below is also capitalised and becomes "G" when the item has no model or the
    // model has no routine.
    p.Balanca = texto(v("balanca"));
    p.TipoRotinaBalanca = texto(v("rotina"));
    p.PortaComunicacao = porta(v("porta"));
    p.TempoEspera = inteiro(v("sleep"));
    // Only the first character is kept, so "EST" becomes "E"; a null column leaves the text empty.
    p.CaracterEstab = texto(v("caracter_estab")).left(1);
    p.CaracterOsc = texto(v("caracter_zerada")).left(1);
    p.MascaraStringPeso = texto(v("mascara_string_peso"));
    // The query replaces null with 1 in both stabilisation columns, so they are on unless
    // explicitly set otherwise. The second one comes from the station alone, whichever item is
    // loaded.
    p.UtilizaEstabilizacaoBalanca = inteiro(v("utiliza_estabilizacao_balanca"));
    p.UtilizaEstabilizacaoBalancao = inteiro(v("utiliza_estabilizacao_balancao"));
    p.TamanhoBuffer = inteiro(v("tamanho_buffer"));
    p.TamanhoString = inteiro(v("tamanho_string"));
    // No value gives 0 here, whereas TLayoutBalancaFixa takes 2 decimals when its row has none.
    p.NumeroDecimais = inteiro(v("numero_decimais"));
    p.CaracterInicio = inteiro(v("inicio_string"));
    p.CaracterFim = inteiro(v("fim_string"));
    p.PosicoesInicioPeso = inteiro(v("posicoes_peso"));
    p.PosicoesInicioEstab = inteiro(v("posicoes_estab"));
    p.QuantidadeVerificacaoPeso = inteiro(v("quantidade_verificacao_peso"));
    p.VariacaoVerificacaoPeso = inteiro(v("variacao_verificacao_peso"));
    p.BitsSegundos = inteiro(v("bits_segundos"));
    p.BitsDados = inteiro(v("bits_dados"));
    // Read with real() because 1.5 is a valid number of stop bits; inteiro() would turn it into 2.
    p.BitsParada = real(v("bits_parada"));
    p.Paridade = ParidadeDeTexto(texto(v("paridade")));
    p.ControleFluxo = ControleFluxoDeTexto(texto(v("controle_fluxo")));
    p.IntervaloPeso = inteiro(v("intervalo_peso"));
    // The reader columns exist only on the station, so the values from here to the feedback flag
    // are the same for every scale item of that station.
    p.PortaComunicacaoLeitor = porta(v("porta_leitor"));
    p.TipoLeitor = texto(v("tipo_leitor"));
    p.StringInicioLeitor = texto(v("string_inicio_leitor"));
    p.StringFimLeitor = texto(v("string_fim_leitor"));
    p.BitsSegundosLeitor = inteiro(v("bits_segundos_leitor"));
    p.BitsDadosLeitor = inteiro(v("bits_dados_leitor"));
    p.BitsParadaLeitor = real(v("bits_parada_leitor"));
    p.ParidadeLeitor = ParidadeDeTexto(texto(v("paridade_leitor")));
    p.ControleFluxoLeitor = ControleFluxoDeTexto(texto(v("controle_fluxo_leitor")));
    p.EnviarFeedBackLeitorSerial = inteiro(v("enviar_feedback_leitor_serial"));
    // These three fall back from the item to the model, not to the station; a station without
    // items therefore gets 0 in each.
    p.FormaEnvioPeso = inteiro(v("forma_envio_peso"));
    p.PosicaoInicioIndicadorPesagem = inteiro(v("posicao_inicio_seq_pesagem"));
    p.TamanhoIndicadorPesagem = inteiro(v("tamanho_seq_pesagem"));
    p.AtivaLeitor2 = inteiro(v("ativa_leitor_2"));
    p.PortaComunicacaoLeitor2 = porta(v("porta_leitor_2"));
    p.TipoLeitor2 = texto(v("tipo_leitor_2"));
    p.StringInicioLeitor2 = texto(v("string_inicio_leitor_2"));
    p.StringFimLeitor2 = texto(v("string_fim_leitor_2"));
    p.BitsSegundosLeitor2 = inteiro(v("bits_segundos_leitor_2"));
    p.BitsDadosLeitor2 = inteiro(v("bits_dados_leitor_2"));
    p.BitsParadaLeitor2 = real(v("bits_parada_leitor_2"));
    p.ParidadeLeitor2 = ParidadeDeTexto(texto(v("paridade_leitor_2")));
    p.ControleFluxoLeitor2 = ControleFluxoDeTexto(texto(v("controle_fluxo_leitor_2")));
    p.EnviarFeedBackLeitorSerial2 = inteiro(v("env_feedback_leitor_serial_2"));
    p.PortaComunicacaoLeitorPH = porta(v("porta_leitor_ph"));
    p.TipoLeitorPH = texto(v("tipo_leitor_ph"));
    p.BitsSegundosLeitorPH = inteiro(v("bits_segundos_leitor_ph"));
    p.BitsDadosLeitorPH = inteiro(v("bits_dados_leitor_ph"));
    p.BitsParadaLeitorPH = real(v("bits_parada_leitor_ph"));
    p.ParidadeLeitorPH = ParidadeDeTexto(texto(v("paridade_leitor_ph")));
    p.ControleFluxoLeitorPH = ControleFluxoDeTexto(texto(v("controle_fluxo_leitor_ph")));
    p.TerminalPossuiLeitorPH = inteiro(v("utiliza_leitor_ph"));
    p.StringInicioLeitorPH = texto(v("string_inicio_leitor_ph"));
    p.StringFimLeitorPH = texto(v("string_fim_leitor_ph"));
    p.TamanhoMedicaoPH = inteiro(v("tamanho_medicao_ph"));
    p.PosicaoInicioMedicaoPH = inteiro(v("posicao_inicio_medicao_ph"));
    p.NumeroDecimaisMedicaoPH = inteiro(v("numero_decimais_medicao_ph"));
    p.UsaSpoolImpressaoEtiqueta = inteiro(v("usa_spool_impressao_etiqueta")) == 1;
    // Kept as a number and not reduced to a test for 1, because any non-zero value means the
    // station has no serial devices.
    p.TerminalSemPortaSerial = inteiro(v("terminal_sem_porta_serial"));
    p.utilizaRFID = inteiro(v("utiliza_rfid"));
    p.EquipClasConfirmacaoAuto = inteiro(v("equip_clas_confirmacao_auto")) == 1;
    p.EquipClasCarcIniStr = texto(v("equip_clas_carc_ini_str"));
    p.EquipClasCarcFimStr = texto(v("equip_clas_carc_fim_str"));
    p.EquipClasPortaComunicacao = porta(v("equip_clas_porta"));
    p.EquipClasBitsSegundos = inteiro(v("equip_clas_bits_segundos"));
    p.EquipClasBitsDados = inteiro(v("equip_clas_bits_dados"));
    p.EquipClasBitsParada = inteiro(v("equip_clas_bits_parada"));
    p.EquipClasParidade = ParidadeDeTexto(texto(v("equip_clas_paridade")));
    p.EquipClasControleFluxo = ControleFluxoDeTexto(texto(v("equip_clas_controle_fluxo")));
    // These fields are 16 bits wide and the cast does not clamp, so stored positions and lengths
    // must lie between -32768 and 32767.
    p.PosicaoInicialToucinho = static_cast<qint16>(inteiro(v("equip_clas_inicio_toucinho")));
    p.TamanhoToucinho = static_cast<qint16>(inteiro(v("equip_clas_tamanho_toucinho")));
    p.PosicaoInicialLombo = static_cast<qint16>(inteiro(v("equip_clas_inicio_lombo")));
    p.TamanhoLombo = static_cast<qint16>(inteiro(v("equip_clas_tamanho_lombo")));
    p.PosicaoCarneMagra = static_cast<qint16>(inteiro(v("equip_clas_inicio_pcm")));
    p.TamanhoCarneMagra = static_cast<qint16>(inteiro(v("equip_clas_tamanho_pcm")));
    // Command and protocol come from the item alone. Without an item both are 0, so the
    // one-frame-per-weighing protocol, value 1, needs an item.
    p.ComandoLeituraPrix = static_cast<qint16>(inteiro(v("comando_leitura_balanca")));
    p.protocoloBalancaPrix = static_cast<qint16>(inteiro(v("protocolo_captura_peso")));
    p.trocarProdBalancaZerada = static_cast<qint16>(inteiro(v("trocar_prod_balanca_zerada")));
    // Both fields carry the same column; code that changes one after loading must change the other
    // to keep them equal.
    p.protocoloCapturaPeso = p.protocoloBalancaPrix;
    // Printer ports are read as plain text, so unlike the device ports above they keep the case
    // and spaces they were stored with.
    p.portaImpressora1 = texto(v("porta_impressora_1"));
    p.portaImpressora2 = texto(v("porta_impressora_2"));
    p.balancaComunicacao = texto(v("comunicacao"));
    p.balancaIP = texto(v("ip"));
    // The clamp must come before the narrowing: 70000 becomes 65535, where the cast alone would
    // give 4464, and -1 becomes 0. The socket setup treats 0 as not configured.
    p.balancaIpPorta = static_cast<quint16>(qBound(0, inteiro(v("ip_porta")), 65535));
    p.terminalDIF = static_cast<qint16>(inteiro(v("terminal_dif")));
    p.detectar_porta_serial = static_cast<qint16>(inteiro(v("detectar_porta_serial")));
    // A station without items gets 0 here, through the null that the left join leaves.
    p.id_parametro_balanca_item = id(v("id_parametro_balanca_item"));
    p.id_parametro_balanca = id(v("id_parametro_balanca"));
}
