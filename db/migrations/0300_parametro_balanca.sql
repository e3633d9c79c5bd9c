-- Device parameters of the weighing workstations: one row per station and company
-- (PARAMETRO_BALANCA), one row per scale of that station (PARAMETRO_BALANCA_ITEM) and the scale
-- models (BALANCA). A scale value left empty on an item is taken from the station's row.
-- Ports are Windows port names (COM1, mapped to a device by the program's settings) or device
-- paths. Character codes (inicio_string, fim_string) are numbers, 0 or empty for none.

-- Another part of the plant may have created the station table with its first columns
-- already; it is completed here.
create table if not exists varno_pcp.parametro_balanca (
  id_parametro_balanca integer primary key,
  codigo_empresa       integer not null references varno_fis.empresa,
  estacao              varchar(60) not null,
  nome_alias           varchar(60)
);
create index if not exists parametro_balanca_estacao on varno_pcp.parametro_balanca (estacao, codigo_empresa);

alter table varno_pcp.parametro_balanca
  add column if not exists armazena_buffer numeric(1),
  add column if not exists balanca varchar(40),
  add column if not exists porta varchar(200),
  add column if not exists sleep numeric(6),
  add column if not exists caracter_estab varchar(1),
  add column if not exists caracter_zerada varchar(1),
  add column if not exists mascara_string_peso varchar(40),
  add column if not exists utiliza_estabilizacao_balanca numeric(1) default 1,
  add column if not exists utiliza_estabilizacao_balancao numeric(1) default 1,
  add column if not exists tamanho_string numeric(4),
  add column if not exists numero_decimais numeric(2),
  add column if not exists casas_decimais_arredonda_peso numeric(2),
  add column if not exists inicio_string numeric(3),
  add column if not exists fim_string numeric(3),
  add column if not exists posicoes_peso numeric(4),
  add column if not exists posicoes_estab numeric(4),
  add column if not exists quantidade_verificacao_peso numeric(4),
  add column if not exists variacao_verificacao_peso numeric(10,3),
  add column if not exists bits_segundos numeric(7),
  add column if not exists bits_dados numeric(1),
  add column if not exists bits_parada numeric(2,1),
  add column if not exists paridade varchar(10) default 'NENHUM',
  add column if not exists controle_fluxo varchar(10) default 'NENHUM',
  add column if not exists intervalo_peso numeric(6),
  add column if not exists porta_leitor varchar(200),
  add column if not exists tipo_leitor varchar(1),
  add column if not exists string_inicio_leitor varchar(10),
  add column if not exists string_fim_leitor varchar(10),
  add column if not exists bits_segundos_leitor numeric(7),
  add column if not exists bits_dados_leitor numeric(1),
  add column if not exists bits_parada_leitor numeric(2,1),
  add column if not exists paridade_leitor varchar(10) default 'NENHUM',
  add column if not exists controle_fluxo_leitor varchar(10) default 'NENHUM',
  add column if not exists enviar_feedback_leitor_serial numeric(1),
  add column if not exists ativa_leitor_2 numeric(1),
  add column if not exists porta_leitor_2 varchar(200),
  add column if not exists tipo_leitor_2 varchar(1),
  add column if not exists string_inicio_leitor_2 varchar(10),
  add column if not exists string_fim_leitor_2 varchar(10),
  add column if not exists tamanho_string_leitor_2 numeric(4),
  add column if not exists bits_segundos_leitor_2 numeric(7),
  add column if not exists bits_dados_leitor_2 numeric(1),
  add column if not exists bits_parada_leitor_2 numeric(2,1),
  add column if not exists paridade_leitor_2 varchar(10) default 'NENHUM',
  add column if not exists controle_fluxo_leitor_2 varchar(10) default 'NENHUM',
  add column if not exists env_feedback_leitor_serial_2 numeric(1),
  add column if not exists porta_leitor_ph varchar(200),
  add column if not exists tipo_leitor_ph varchar(1),
  add column if not exists bits_segundos_leitor_ph numeric(7),
  add column if not exists bits_dados_leitor_ph numeric(1),
  add column if not exists bits_parada_leitor_ph numeric(2,1),
  add column if not exists paridade_leitor_ph varchar(10) default 'NENHUM',
  add column if not exists controle_fluxo_leitor_ph varchar(10) default 'NENHUM',
  add column if not exists utiliza_leitor_ph numeric(1),
  add column if not exists string_inicio_leitor_ph varchar(10),
  add column if not exists string_fim_leitor_ph varchar(10),
  add column if not exists tamanho_string_leitor_ph numeric(4),
  add column if not exists tamanho_medicao_ph numeric(4),
  add column if not exists posicao_inicio_medicao_ph numeric(4),
  add column if not exists numero_decimais_medicao_ph numeric(2),
  add column if not exists usa_spool_impressao_etiqueta numeric(1),
  add column if not exists terminal_sem_porta_serial numeric(1),
  add column if not exists utiliza_rfid numeric(1),
  add column if not exists equip_clas_utiliza numeric(1),
  add column if not exists equip_clas_confirmacao_auto numeric(1),
  add column if not exists equip_clas_carc_ini_str varchar(10),
  add column if not exists equip_clas_carc_fim_str varchar(10),
  add column if not exists equip_clas_porta varchar(200),
  add column if not exists equip_clas_bits_segundos numeric(7),
  add column if not exists equip_clas_bits_dados numeric(1),
  add column if not exists equip_clas_bits_parada numeric(2,1),
  add column if not exists equip_clas_paridade varchar(10) default 'NENHUM',
  add column if not exists equip_clas_controle_fluxo varchar(10) default 'NENHUM',
  add column if not exists equip_clas_inicio_toucinho numeric(4),
  add column if not exists equip_clas_tamanho_toucinho numeric(4),
  add column if not exists equip_clas_inicio_lombo numeric(4),
  add column if not exists equip_clas_tamanho_lombo numeric(4),
  add column if not exists equip_clas_inicio_pcm numeric(4),
  add column if not exists equip_clas_tamanho_pcm numeric(4),
  add column if not exists trocar_prod_balanca_zerada numeric(1),
  add column if not exists porta_impressora_1 varchar(200),
  add column if not exists porta_impressora_2 varchar(200),
  add column if not exists terminal_dif numeric(1);

-- Scale models: the decoding routine ('G' generic, anything else by model name).
create table varno_pcp.balanca (
  id_balanca                 integer primary key,
  descricao_balanca          varchar(60) not null,
  nome_modelo_balanca        varchar(40),
  rotina                     varchar(1),
  forma_envio_peso           numeric(1),
  posicao_inicio_seq_pesagem numeric(4),
  tamanho_seq_pesagem        numeric(4)
);

-- The scales of a station. comunicacao 'S' serial (porta), 'I' TCP (ip, ip_porta).
create table varno_pcp.parametro_balanca_item (
  id_parametro_balanca_item     integer primary key,
  id_parametro_balanca          integer not null references varno_pcp.parametro_balanca on delete cascade,
  id_balanca                    integer references varno_pcp.balanca,
  padrao                        numeric(1),
  comunicacao                   varchar(1) not null default 'S' check (comunicacao in ('S', 'I')),
  porta                         varchar(200),
  ip                            varchar(100),
  ip_porta                      numeric(5) check (ip_porta between 0 and 65535),
  detectar_porta_serial         numeric(1),
  comando_leitura_balanca       numeric(3),
  protocolo_captura_peso        numeric(1),
  armazena_buffer               numeric(1),
  sleep                         numeric(6),
  caracter_estab                varchar(1),
  caracter_zerada               varchar(1),
  mascara_string_peso           varchar(40),
  utiliza_estabilizacao_balanca numeric(1),
  tamanho_buffer                numeric(4),
  tamanho_string                numeric(4),
  numero_decimais               numeric(2),
  casas_decimais_arredonda_peso numeric(2),
  inicio_string                 numeric(3),
  fim_string                    numeric(3),
  posicoes_peso                 numeric(4),
  posicoes_estab                numeric(4),
  quantidade_verificacao_peso   numeric(4),
  variacao_verificacao_peso     numeric(10,3),
  bits_segundos                 numeric(7),
  bits_dados                    numeric(1),
  bits_parada                   numeric(2,1),
  paridade                      varchar(10),
  controle_fluxo                varchar(10),
  intervalo_peso                numeric(6),
  forma_envio_peso              numeric(1),
  posicao_inicio_seq_pesagem    numeric(4),
  tamanho_seq_pesagem           numeric(4)
);
create index parametro_balanca_item_estacao on varno_pcp.parametro_balanca_item (id_parametro_balanca);

-- The connection name of a scale: its serial port, else its address and TCP port. The scales
-- of a station sharing a connection name share one connection.
create function varno_pcp.porta_balanca_item(p_porta varchar, p_ip varchar, p_ip_porta numeric)
returns varchar language sql immutable as $$
  select coalesce(p_porta, p_ip || coalesce(':' || p_ip_porta::bigint::text, ''));
$$;

-- Stores the serial port where the station found its scale, for the next start.
create function varno_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
  p_id_parametro_balanca_item numeric, p_porta varchar) returns void
language sql volatile as $$
  update varno_pcp.parametro_balanca_item
     set porta = p_porta
   where id_parametro_balanca_item = p_id_parametro_balanca_item;
$$;
