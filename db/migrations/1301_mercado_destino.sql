-- What the destination markets of an order require of a carcass, and what the plant recorded
-- about each carcass to check it: the provenances each market accepts (with the Chile
-- classifications it allows), the chamber stays with their pH readings, the anomalies that
-- disqualify a carcass for a market and the slaughter lots disqualified for a market. Tables
-- that other parts of the plant may create first are created only when missing and completed
-- column by column.

-- The provenances a market accepts: PERMITIR = 1 allows carcasses of that provenance (another
-- slaughter destination); EXIGE_CLASSIFICACAO_CHILE = 1 accepts only the Chile classifications
-- listed in CLASSIFICACOES_PERMITIDAS, separated by ";".
create table if not exists varno_pec.destino_abate_procedencia (
  id_destino_abate       integer not null,
  id_destino_procedencia integer not null,
  primary key (id_destino_abate, id_destino_procedencia)
);
alter table varno_pec.destino_abate_procedencia
  add column if not exists permitir numeric(1) default 1,
  add column if not exists exige_classificacao_chile numeric(1) default 0,
  add column if not exists classificacoes_permitidas varchar(200);

-- The classification given to a carcass when its pH was typed ('EX' exportable, 'NR', 'NE').
alter table varno_pec.registro_abate
  add column if not exists resultado_classificacao varchar(2);

-- Cold chambers, their stays (closed and opened; MATURACAO = 1 when the stay was marked as
-- maturing when the pH was typed) and the carcasses of each stay with their pH.
create table if not exists varno_mat.camara (
  id_camara integer primary key
);
alter table varno_mat.camara
  add column if not exists numero integer,
  add column if not exists descricao varchar(100);

create table if not exists varno_pec.historico_abertura_camara (
  id_historico_abertura_camara integer primary key
);
alter table varno_pec.historico_abertura_camara
  add column if not exists id_camara integer,
  add column if not exists data_fechamento timestamp(0),
  add column if not exists data_abertura timestamp(0),
  add column if not exists maturacao numeric(1) default 0;

create table if not exists varno_pec.historico_abertura_camara_item (
  id_historico_abertura_camara_item integer primary key
);
alter table varno_pec.historico_abertura_camara_item
  add column if not exists id_historico_abertura_camara integer,
  add column if not exists id_registro_abate bigint,
  add column if not exists resultado_classificacao varchar(2),
  add column if not exists valor_ph numeric(5,2);
create index if not exists historico_abertura_camara_item_registro
  on varno_pec.historico_abertura_camara_item (id_registro_abate);

-- Disqualification reasons, the reasons that disqualify a carcass for a market (DESCLASSIFICA
-- = 1) and the anomalies recorded on a carcass, on one side ('A', 'B') or the whole ('AB').
create table if not exists varno_pec.motivo_desclassificacao (
  id_motivo_desclassificacao integer primary key,
  descricao                  varchar(100) not null
);

create table if not exists varno_pec.destino_abate_motivo (
  id_destino_abate           integer not null,
  id_motivo_desclassificacao integer not null,
  primary key (id_destino_abate, id_motivo_desclassificacao)
);
alter table varno_pec.destino_abate_motivo
  add column if not exists desclassifica numeric(1) default 1;

create table if not exists varno_pec.historico_anomalia (
  id_historico_anomalia integer primary key
);
alter table varno_pec.historico_anomalia
  add column if not exists id_registro_abate bigint,
  add column if not exists banda varchar(2),
  add column if not exists motivo_desclassificacao integer,
  add column if not exists data_anomalia timestamp(0);
create index if not exists historico_anomalia_registro on varno_pec.historico_anomalia (id_registro_abate);

-- Slaughter lots disqualified for a market.
create table if not exists varno_pec.lote_abate_desclassificado (
  id_lote_abate    integer not null,
  id_destino_abate integer not null,
  primary key (id_lote_abate, id_destino_abate)
);

-- The markets a production order makes goods for: the destinations of the sales orders of its
-- planning table's items (ORDEM_EXPORTACAO 1), and the domestic market when an item has no
-- sales order (ORDEM_EXPORTACAO 0).
create or replace function varno_pec.destinos_ordem_producao(p_id_ordem_producao integer)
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
create or replace function varno_pec.desclassifica_destino_abate(p_id_lote_abate integer, p_id_ordem_producao integer)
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
