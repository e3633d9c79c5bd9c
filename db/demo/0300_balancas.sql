-- Scales and reader of the demo workstation BALANCA-DEMO (the name run-demo.sh gives the
-- station through ClientName), pointing at the simulators that run-demo.sh starts:
--   COM1  generic scale on a pty (.data/dispositivos/balanca, mapped in .data/desossa.ini)
--   TCP   TOLEDO scale on 127.0.0.1:49301
--   COM2  serial barcode reader on a pty (.data/dispositivos/leitor)
-- The station row describes the TOLEDO layout (read by the model-specific routine); the generic
-- scale's item carries its own layout.
insert into varno_pcp.balanca (id_balanca, descricao_balanca, nome_modelo_balanca, rotina) values
  (1, 'BALANÇA GENÉRICA (SIMULADOR)', 'GENERICA', 'G'),
  (2, 'TOLEDO 9091 (SIMULADOR TCP)', 'TOLEDO', 'F'),
  (3, 'LIDER LD1050', 'LIDER', 'F'),
  (4, 'DIGITRON UL', 'DIGITRON', 'F');

insert into varno_pcp.parametro_balanca
  (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca, porta, sleep,
   caracter_estab, tamanho_string, numero_decimais, inicio_string, fim_string, posicoes_peso,
   posicoes_estab, quantidade_verificacao_peso, utiliza_estabilizacao_balanca,
   bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
   porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor,
   bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,
   terminal_sem_porta_serial)
values
  (1, 1, 'BALANCA-DEMO', 'Balança Desossa 01', 'TOLEDO', 'COM1', 0,
   '0', 6, 2, 2, 13, 5, 3, 3, 1,
   9600, 8, 1, 'NENHUM', 'NENHUM',
   'COM2', 'S', null, E'\r\n',
   9600, 8, 1, 'NENHUM', 'NENHUM',
   0);

insert into varno_pcp.parametro_balanca_item
  (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, comunicacao, porta, ip, ip_porta,
   sleep, caracter_estab, tamanho_string, numero_decimais, inicio_string, fim_string, posicoes_peso,
   posicoes_estab, utiliza_estabilizacao_balanca)
values
  (1, 1, 1, 1, 'S', 'COM1', null, null, 0, 'E', 7, 3, 2, 10, 3, 2, 1),
  (2, 1, 2, 0, 'I', null, '127.0.0.1', 49301, null, null, null, null, null, null, null, null, null);
