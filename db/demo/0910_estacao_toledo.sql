-- A second demo workstation, BALANCA-TOLEDO, whose default scale is the TOLEDO simulator on
-- 127.0.0.1:49301 (model-specific routine, its frame layout from the station row), with the
-- generic pty scale (COM1) second in its list. Start the demo as it:
--   DESOSSA_DEMO_ESTACAO=BALANCA-TOLEDO ./scripts/run-demo.sh
insert into varno_pcp.parametro_balanca
  (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca, porta, sleep,
   caracter_estab, tamanho_string, numero_decimais, inicio_string, fim_string, posicoes_peso,
   posicoes_estab, quantidade_verificacao_peso, utiliza_estabilizacao_balanca,
   bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
   porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor,
   bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,
   terminal_sem_porta_serial)
values
  (910, 1, 'BALANCA-TOLEDO', 'Balança Desossa TOLEDO', 'TOLEDO', 'COM1', 0,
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
  (910, 910, 2, 1, 'I', null, '127.0.0.1', 49301, null, null, null, null, null, null, null, null, null),
  (911, 910, 1, 0, 'S', 'COM1', null, null, 0, 'E', 7, 3, 2, 10, 3, 2, 1);
