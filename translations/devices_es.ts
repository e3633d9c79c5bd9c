<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Dispositivos</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡Verifique que la balanza esté encendida y conectada a la estación de trabajo!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No hay balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <source>Leitor Serial parametrizado </source>
        <translation>Lector serial configurado </translation>
    </message>
    <message>
        <source> não existe ou está indisponível.</source>
        <translation> no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.</source>
        <translation>Dispositivo desconocido.</translation>
    </message>
    <message>
        <source>Entre em contato com o suporte técnico!</source>
        <translation>¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada </source>
        <translation>Puerto de comunicación configurado </translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação </source>
        <translation>No fue posible abrir el puerto de comunicación </translation>
    </message>
    <message>
        <source>Endereço ou porta TCP não configurados.</source>
        <translation>Dirección o puerto TCP no configurados.</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguraPorta</name>
    <message>
        <source>Configuração da Porta</source>
        <translation>Configuración del puerto</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TLeituraBalanca</name>
    <message>
        <source>&quot;%1&quot; não é um valor de tara válido.</source>
        <translation>&quot;%1&quot; no es un valor de tara válido.</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la rutina de pesaje genérica. Error:</translation>
    </message>
</context>
</TS>
