<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Dispositivos</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the scale is switched on and connected to the workstation!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>ATTENTION! No scales are configured. Please check.</translation>
    </message>
    <message>
        <source>Leitor Serial parametrizado </source>
        <translation>Configured serial reader </translation>
    </message>
    <message>
        <source> não existe ou está indisponível.</source>
        <translation> does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.</source>
        <translation>Unknown device.</translation>
    </message>
    <message>
        <source>Entre em contato com o suporte técnico!</source>
        <translation>Please contact technical support!</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada </source>
        <translation>Configured communication port </translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação </source>
        <translation>Could not open the communication port </translation>
    </message>
    <message>
        <source>Endereço ou porta TCP não configurados.</source>
        <translation>TCP address or port not configured.</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguraPorta</name>
    <message>
        <source>Configuração da Porta</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TLeituraBalanca</name>
    <message>
        <source>&quot;%1&quot; não é um valor de tara válido.</source>
        <translation>&quot;%1&quot; is not a valid tare value.</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the generic weighing routine. Error:</translation>
    </message>
</context>
</TS>
