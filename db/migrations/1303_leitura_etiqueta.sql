-- What the label reading checks: the provenances a production order accepts and the line that
-- validates them, the slaughter lots an order takes as raw material, and the products quartered
-- automatically. Slaughter records carry 13-digit numbers: every column that holds one is
-- widened to bigint, whichever part of the plant created it.

alter table varno_pcp.linha_producao
  add column if not exists ativar_validacao_procedencia numeric(1) default 0;

-- The provenances (slaughter destinations) whose carcasses an order accepts.
create table if not exists varno_pcp.ordem_producao_procedencia (
  id_ordem_producao integer not null,
  id_destino_abate  integer not null,
  primary key (id_ordem_producao, id_destino_abate)
);

-- The slaughter lots an order takes as raw material.
create table if not exists varno_pcp.ordem_producao_lote (
  id_ordem_producao integer not null,
  id_lote_abate     integer not null,
  primary key (id_ordem_producao, id_lote_abate)
);
create index if not exists ordem_producao_lote_lote on varno_pcp.ordem_producao_lote (id_lote_abate);

-- Automatic quartering rules: a product listed here is quartered automatically.
create table if not exists varno_pcp.regra_quarteio_automatico (
  sequencial_produto integer primary key,
  ativo              numeric(1) not null default 1
);
alter table varno.config_varno
  add column if not exists gerar_estoque_abate varchar(1);

create or replace function varno_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(
  p_sequencial_produto numeric) returns integer language sql stable as $$
  select case when exists (select 1 from varno_pcp.regra_quarteio_automatico r
                            where r.sequencial_produto = cast(p_sequencial_produto as integer)
                              and r.ativo = 1) then 1 else 0 end
$$;

do $$
declare
  c record;
begin
  for c in select table_schema, table_name, column_name
             from information_schema.columns
            where table_schema like 'varno%'
              and column_name in ('id_registro_abate', 'id_carcaca_pesagem')
              and data_type in ('integer', 'smallint')
              and table_name in (select table_name from information_schema.tables t
                                  where t.table_schema = columns.table_schema and t.table_type = 'BASE TABLE')
  loop
    execute format('alter table %I.%I alter column %I type bigint', c.table_schema, c.table_name, c.column_name);
  end loop;
end;
$$;
