-- The plant database's schema baseline, part 5: what label reading checks and marks: pallets,
-- receivings, slaughter records and lots, markets and their requirements, box-label fields,
-- second copies and graphic packages, hook trolleys and carcass pieces.

-- Pallets: DESMONTAR_AUTOMATICO = 1 when the pallet is taken apart by itself when read.
create table varno_pcp.pallet (
  id_pallet            integer primary key,
  desmontar_automatico numeric(1) default 0,
  -- Pallets: when and by whom a pallet was dismantled.
  data_desmontagem     timestamp(0),
  usuario_desmontagem  varchar(63)
);

-- Product receivings (goods brought in from outside) and their items; a composed item names
-- the product it came from.
create table varno_ven.recepcao_produto (
  id_recepcao_produto integer primary key,
  id_destino_abate    integer,
  tipo_recepcao       varchar(1)
);

-- Tracked receiving items: a received carcass piece with its slaughter date, pH and sanitary
-- maturation hours.
create table varno_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado integer primary key,
  id_item_recepcao_produto   integer,
  data_abate                 date,
  valor_ph                   numeric(5,2),
  maturacao_sanitaria        numeric(6)
);

-- Slaughter days and age classes (months).
create table varno_pec.dia (
  id_dia     integer primary key,
  numero_dia integer
);

create table varno_pec.idade (
  id_idade     integer primary key,
  descricao    varchar(60),
  meses_inicio integer,
  meses_fim    integer
);

-- Slaughter lots: the lot number, its sequence and the destination the lot was slaughtered for.
create table varno_pec.lote_abate (
  id_lote_abate    integer primary key,
  numero_lote      varchar(30),
  sequencia        integer,
  data_abate       date,
  id_destino_abate integer
);

-- Slaughter records: one carcass, numbered with 13 digits (a traceability label carries the
-- number). PROCEDENCIA_FINAL and PROCEDENCIA_FINAL_B are the provenance (a slaughter
-- destination) of sides A and B; CLASSIFICACAO_CHILE_A and _B their Chile classification.
create table varno_pec.registro_abate (
  id_registro_abate        bigint primary key,
  id_carcaca_pesagem       bigint,
  id_lote_abate            integer,
  data_abate               date,
  sequencia_abate          integer,
  numero_brinco            varchar(30),
  id_dia                   integer,
  id_idade                 integer,
  id_especie_gado          integer,
  id_tipificacao_gado      integer,
  id_qualidade_carcaca     integer,
  procedencia_final        integer,
  procedencia_final_b      integer,
  classificacao_chile_a    varchar(10),
  classificacao_chile_b    varchar(10),
  -- The classification given to a carcass when its pH was typed ('EX' exportable, 'NR', 'NE').
  resultado_classificacao  varchar(2),
  -- Slaughter records: A1 to B3 = 1 once the piece of that side (A, B) and type (1 to 3) has
  -- been weighed at the deboning; the storage address of the carcass.
  a1                       numeric(1) default 0,
  a2                       numeric(1) default 0,
  a3                       numeric(1) default 0,
  b1                       numeric(1) default 0,
  b2                       numeric(1) default 0,
  b3                       numeric(1) default 0,
  id_endereco_almoxarifado integer
);
create index registro_abate_carcaca on varno_pec.registro_abate (id_carcaca_pesagem);
create index registro_abate_lote on varno_pec.registro_abate (id_lote_abate);

-- The provenances a market accepts: PERMITIR = 1 allows carcasses of that provenance (another
-- slaughter destination); EXIGE_CLASSIFICACAO_CHILE = 1 accepts only the Chile classifications
-- listed in CLASSIFICACOES_PERMITIDAS, separated by ";".
create table varno_pec.destino_abate_procedencia (
  id_destino_abate          integer not null,
  id_destino_procedencia    integer not null,
  permitir                  numeric(1) default 1,
  exige_classificacao_chile numeric(1) default 0,
  classificacoes_permitidas varchar(200),
  primary key (id_destino_abate, id_destino_procedencia)
);

-- Cold chambers, their stays (closed and opened; MATURACAO = 1 when the stay was marked as
-- maturing when the pH was typed) and the carcasses of each stay with their pH.
create table varno_mat.camara (
  id_camara integer primary key,
  numero    integer,
  descricao varchar(100)
);

create table varno_pec.historico_abertura_camara (
  id_historico_abertura_camara integer primary key,
  id_camara                    integer,
  data_fechamento              timestamp(0),
  data_abertura                timestamp(0),
  maturacao                    numeric(1) default 0
);

create table varno_pec.historico_abertura_camara_item (
  id_historico_abertura_camara_item integer primary key,
  id_historico_abertura_camara      integer,
  id_registro_abate                 bigint,
  resultado_classificacao           varchar(2),
  valor_ph                          numeric(5,2)
);
create index historico_abertura_camara_item_registro
  on varno_pec.historico_abertura_camara_item (id_registro_abate);

-- Disqualification reasons, the reasons that disqualify a carcass for a market (DESCLASSIFICA
-- = 1) and the anomalies recorded on a carcass, on one side ('A', 'B') or the whole ('AB').
create table varno_pec.motivo_desclassificacao (
  id_motivo_desclassificacao integer primary key,
  descricao                  varchar(100) not null
);

create table varno_pec.destino_abate_motivo (
  id_destino_abate           integer not null,
  id_motivo_desclassificacao integer not null,
  desclassifica              numeric(1) default 1,
  primary key (id_destino_abate, id_motivo_desclassificacao)
);

create table varno_pec.historico_anomalia (
  id_historico_anomalia   integer primary key,
  id_registro_abate       bigint,
  banda                   varchar(2),
  motivo_desclassificacao integer,
  data_anomalia           timestamp(0)
);
create index historico_anomalia_registro on varno_pec.historico_anomalia (id_registro_abate);

-- Slaughter lots disqualified for a market.
create table varno_pec.lote_abate_desclassificado (
  id_lote_abate    integer not null,
  id_destino_abate integer not null,
  primary key (id_lote_abate, id_destino_abate)
);

-- The markets a production order makes goods for: the destinations of the sales orders of its
-- planning table's items (ORDEM_EXPORTACAO 1), and the domestic market when an item has no
-- sales order (ORDEM_EXPORTACAO 0).
create function varno_pec.destinos_ordem_producao(p_id_ordem_producao integer)
  returns table (id_destino_abate integer, ordem_exportacao integer)
  language sql stable
as $$
  select distinct ov.id_destino_abate, 1
    from varno_pcp.ordem_producao o
    join varno_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp
    join varno_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda
   where o.id_ordem_producao = p_id_ordem_producao
     and ov.id_destino_abate is not null
  union
  select d.id_destino_abate, 0
    from varno_pec.destino_abate d
   where d.tipo_destino = 'D' and d.mercado_interno = 1
     and exists (select 1
                   from varno_pcp.ordem_producao o
                   join varno_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp
                  where o.id_ordem_producao = p_id_ordem_producao
                    and i.id_ordem_venda is null)
$$;

-- The markets of the order for which a slaughter lot is disqualified, by their codes separated
-- by ", "; null when there is none.
create function varno_pec.desclassifica_destino_abate(p_id_lote_abate integer, p_id_ordem_producao integer)
  returns text
  language plpgsql stable
as $$
declare
  v_mercados text;
begin
  select string_agg(distinct coalesce(nullif(trim(d.sigla), ''), d.descricao), ', ')
    into v_mercados
    from varno_pec.destinos_ordem_producao(p_id_ordem_producao) o
    join varno_pec.lote_abate_desclassificado l on l.id_destino_abate = o.id_destino_abate
    join varno_pec.destino_abate d on d.id_destino_abate = o.id_destino_abate
   where l.id_lote_abate = p_id_lote_abate;
  return v_mercados;
end;
$$;

-- Where the fields of a box label lie: one layout per label length (CAMPO_CHAVE, in
-- characters), its items naming a field (COLUNA_RELACIONADA: 'NUMERO_CAIXA', 'CODIGO_FABRICA',
-- ...), its first character (POSICAO, from 1) and its length (QTD_DIGITOS).
create table varno_pcp.parametro_codigo_barras (
  id_parametro_codigo_barras integer primary key,
  campo_chave                integer not null,
  descricao                  varchar(100)
);
create index parametro_codigo_barras_chave on varno_pcp.parametro_codigo_barras (campo_chave);

create table varno_pcp.item_parametro_codigo_barras (
  id_item_parametro_codigo_barras integer primary key,
  id_parametro_codigo_barras      integer not null references varno_pcp.parametro_codigo_barras,
  coluna_relacionada              varchar(40),
  posicao                         integer,
  qtd_digitos                     integer
);
create index item_parametro_codigo_barras_parametro
  on varno_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras);

-- The provenances (slaughter destinations) whose carcasses an order accepts.
create table varno_pcp.ordem_producao_procedencia (
  id_ordem_producao integer not null,
  id_destino_abate  integer not null,
  primary key (id_ordem_producao, id_destino_abate)
);

-- The slaughter lots an order takes as raw material.
create table varno_pcp.ordem_producao_lote (
  id_ordem_producao integer not null,
  id_lote_abate     integer not null,
  primary key (id_ordem_producao, id_lote_abate)
);
create index ordem_producao_lote_lote on varno_pcp.ordem_producao_lote (id_lote_abate);

create sequence varno_pcp.sq_segunda_via;

create table varno_pcp.segunda_via (
  id_segunda_via        integer primary key default nextval('varno_pcp.sq_segunda_via'),
  id_lote_entrada       integer,
  id_motivo_segunda_via integer,
  estacao               varchar(60),
  data_criacao          timestamp(0) default localtimestamp(0)
);

alter sequence varno_pcp.sq_segunda_via owned by varno_pcp.segunda_via.id_segunda_via;

create table varno_pcp.pacote_grf (
  id_pacote_grf integer primary key,
  descricao     varchar(100) not null
);

-- ARQUIVO is the file as it was loaded, byte for byte.
create table varno_pcp.arquivos_grf (
  id_arquivos_grf integer primary key,
  id_pacote_grf   integer not null references varno_pcp.pacote_grf on delete cascade,
  nome_arquivo    varchar(255) not null,
  arquivo         bytea not null
);
create index arquivos_grf_pacote on varno_pcp.arquivos_grf (id_pacote_grf, id_arquivos_grf);

create table varno_ven.layout_exp_grf (
  id_layout_exp integer not null references varno_ven.layout_exp on delete cascade,
  id_pacote_grf integer not null references varno_pcp.pacote_grf on delete cascade,
  primary key (id_layout_exp, id_pacote_grf)
);

create sequence varno_pcp.sq_arquivos_grf_impressao;

create table varno_pcp.arquivos_grf_impressao (
  id_arquivos_grf_impressao integer primary key,
  id_arquivos_grf           integer not null,
  descricao_pacote          varchar(100),
  nome_arquivo              varchar(255),
  data_impressao            timestamp(0) not null,
  usuario_impressao         varchar(63),
  estacao_trabalho          varchar(60),
  porta_impressao           varchar(255)
);

-- Hook trolleys: the trolley label "G" + ID_GANCHEIRA; a dismantled trolley keeps when and by
-- whom.
create table varno_pcp.gancheira (
  id_gancheira        varchar(15) primary key,
  data_desmontagem    timestamp(0),
  usuario_desmontagem varchar(63)
);

-- Composed products: the child products a parent product is made of.
create table varno_ven.composicao_rastreabilidade (
  sequencial_produto       integer not null,
  sequencial_produto_filho integer not null,
  primary key (sequencial_produto, sequencial_produto_filho)
);

-- Production blocks of lot entries: the sector and reason of each block.
create table varno_pcp.historico_bloqueio_lote_entrada (
  id_historico_bloqueio integer primary key,
  id_lote_entrada       integer not null,
  data_bloqueio         timestamp(0),
  codigo_setor          varchar(10),
  descricao_setor       varchar(60),
  codigo_motivo         varchar(10),
  descricao_motivo      varchar(60)
);
create index historico_bloqueio_lote on varno_pcp.historico_bloqueio_lote_entrada (id_lote_entrada);

create view varno_pcp.v_hist_bloqueio_lote_entrada as
select h.id_lote_entrada, h.data_bloqueio, h.codigo_setor, h.descricao_setor, h.codigo_motivo, h.descricao_motivo,
       'Operação não permitida! Esse produto foi bloqueado pelo Setor: ' || coalesce(h.codigo_setor, '') || '-'
         || coalesce(h.descricao_setor, '') || '! Pelo motivo: ' || coalesce(h.codigo_motivo, '') || '-'
         || coalesce(h.descricao_motivo, '') || '! Verifique!' as mensagem_erro,
       'Operação não permitida! Existem etiquetas bloqueadas pelo Setor: ' || coalesce(h.codigo_setor, '') || '-'
         || coalesce(h.descricao_setor, '') || '! Pelo motivo: ' || coalesce(h.codigo_motivo, '') || '-'
         || coalesce(h.descricao_motivo, '') || ' dentro deste Pallet! Verifique!' as mensagem_erro_pallet
  from varno_pcp.historico_bloqueio_lote_entrada h;

-- A weighing of a traceability label ("R" + record + side + piece type) marks that piece of the
-- carcass as weighed, in the same transaction: a rolled back weighing leaves the flag as it was.
-- The piece is weighed once: when another transaction marked it first (two stations weighing
-- the same piece at once), the weighing fails with SQLSTATE DS001 and nothing of it stays. The
-- pieces of one confirmation that carry the same label mark it once, in their own transaction.
create function varno_pec.marca_peca_pesada() returns trigger language plpgsql as $$
declare
  v_etiqueta varchar := trim(new.etiqueta_rastreabilidade);
  v_lado char(1);
  v_tipo char(1);
  v_marca text;
  v_marcadas integer;
begin
  if new.id_registro_abate is null or v_etiqueta is null or length(v_etiqueta) <> 16 or left(v_etiqueta, 1) <> 'R' then
    return new;
  end if;
  v_lado := case substr(v_etiqueta, 15, 1) when '1' then 'a' when 'A' then 'a' when '2' then 'b' when 'B' then 'b' end;
  v_tipo := substr(v_etiqueta, 16, 1);
  if v_lado is null or v_tipo not in ('1', '2', '3') then
    return new;
  end if;
  v_marca := 'varno.peca_pesada_' || new.id_registro_abate || v_lado || v_tipo;
  if coalesce(current_setting(v_marca, true), '') = '1' then
    return new;
  end if;
  case v_lado || v_tipo
    when 'a1' then
      update varno_pec.registro_abate r set a1 = 1 where r.id_registro_abate = new.id_registro_abate and coalesce(r.a1, 0) = 0;
    when 'a2' then
      update varno_pec.registro_abate r set a2 = 1 where r.id_registro_abate = new.id_registro_abate and coalesce(r.a2, 0) = 0;
    when 'a3' then
      update varno_pec.registro_abate r set a3 = 1 where r.id_registro_abate = new.id_registro_abate and coalesce(r.a3, 0) = 0;
    when 'b1' then
      update varno_pec.registro_abate r set b1 = 1 where r.id_registro_abate = new.id_registro_abate and coalesce(r.b1, 0) = 0;
    when 'b2' then
      update varno_pec.registro_abate r set b2 = 1 where r.id_registro_abate = new.id_registro_abate and coalesce(r.b2, 0) = 0;
    when 'b3' then
      update varno_pec.registro_abate r set b3 = 1 where r.id_registro_abate = new.id_registro_abate and coalesce(r.b3, 0) = 0;
  end case;
  get diagnostics v_marcadas = row_count;
  if v_marcadas = 0 and exists (select 1 from varno_pec.registro_abate r where r.id_registro_abate = new.id_registro_abate) then
    raise exception 'A Etiqueta já foi lida!' using errcode = 'DS001';
  end if;
  perform set_config(v_marca, '1', true);
  return new;
end;
$$;
-- Started only for a traceability label of a slaughter record.
create trigger pesagem_desossa_marca_peca after insert on varno_pec.pesagem_desossa
  for each row
  when (new.id_registro_abate is not null and length(trim(new.etiqueta_rastreabilidade)) = 16
        and left(trim(new.etiqueta_rastreabilidade), 1) = 'R')
  execute function varno_pec.marca_peca_pesada();

-- A weighing removed gives its piece back: the flag is cleared when no other weighing of the
-- same label remains.
create function varno_pec.desmarca_peca_pesada() returns trigger language plpgsql as $$
declare
  v_etiqueta varchar := trim(old.etiqueta_rastreabilidade);
  v_lado char(1);
  v_tipo char(1);
begin
  if old.id_registro_abate is null or v_etiqueta is null or length(v_etiqueta) <> 16 or left(v_etiqueta, 1) <> 'R' then
    return old;
  end if;
  v_lado := case substr(v_etiqueta, 15, 1) when '1' then 'a' when 'A' then 'a' when '2' then 'b' when 'B' then 'b' end;
  v_tipo := substr(v_etiqueta, 16, 1);
  if v_lado is null or v_tipo not in ('1', '2', '3') then
    return old;
  end if;
  if not exists (select 1 from varno_pec.pesagem_desossa p
                  where p.id_registro_abate = old.id_registro_abate
                    and trim(p.etiqueta_rastreabilidade) in (substr(v_etiqueta, 1, 14) || upper(v_lado) || v_tipo,
                                                            substr(v_etiqueta, 1, 14)
                                                              || case v_lado when 'a' then '1' else '2' end || v_tipo)) then
    execute format('update varno_pec.registro_abate set %I = 0 where id_registro_abate = $1', v_lado || v_tipo)
      using old.id_registro_abate;
  end if;
  return old;
end;
$$;
create trigger pesagem_desossa_desmarca_peca after delete on varno_pec.pesagem_desossa
  for each row execute function varno_pec.desmarca_peca_pesada();

-- 1 when a planning table of a line belongs to the shift in course, from the line's shift control
-- and the table's shift (null values without a shift): a line that does not control shifts, and a
-- table without a shift, belong to every shift; the rule of
-- varno_pcp.pkg_linha_producao__visualizaopturno for the production-entry list. A single
-- expression in SQL, so the server inlines it into the board's search, which joins each table's
-- shift: no routine is called per order.
create function varno_pcp.turno_em_curso(
  p_controla_turno_op numeric, p_id_turno integer, p_hora_inicio time, p_hora_fim time) returns integer
language sql stable as $$
  select case
           when coalesce(p_controla_turno_op, 0) <> 1 then 1
           when p_id_turno is null then 1
           when p_hora_inicio <= p_hora_fim
             then case when localtime(0) >= p_hora_inicio and localtime(0) < p_hora_fim then 1 else 0 end
           else case when localtime(0) >= p_hora_inicio or localtime(0) < p_hora_fim then 1 else 0 end
         end
$$;

-- Dismantles a pallet: its lots leave it and the pallet is marked dismantled. p_origem tells who
-- asks (1: the production entry, by itself, when a box of the pallet is read). Runs in the
-- caller's transaction: what the caller rolls back leaves the pallet whole. A pallet already
-- dismantled, or unknown, is left as it is.
create function varno_pcp.pkg_pallet__desmontar_pallet(p_id_pallet numeric, p_origem numeric)
returns void language plpgsql volatile as $$
begin
  update varno_pcp.pallet
     set data_desmontagem = clock_timestamp()::timestamp(0),
         usuario_desmontagem = session_user
   where id_pallet = cast(p_id_pallet as integer)
     and data_desmontagem is null;
  if not found then
    return;
  end if;
  update varno_pcp.lote_entrada
     set id_pallet = null
   where id_pallet = cast(p_id_pallet as integer);
end $$;
