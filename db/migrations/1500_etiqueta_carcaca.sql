-- What the entry of carcass, quarter, box and hook-trolley labels reads and marks: the pieces
-- of a carcass already weighed (one flag per side and piece type), hook trolleys and the boxes
-- hung on them, lot parameters of production leftovers, the products a composed product is made
-- of, and the production blocks of lot entries with the texts the station shows.

-- Slaughter records: A1 to B3 = 1 once the piece of that side (A, B) and type (1 to 3) has
-- been weighed at the deboning; the storage address of the carcass.
alter table varno_pec.registro_abate
  add column if not exists a1 numeric(1) default 0,
  add column if not exists a2 numeric(1) default 0,
  add column if not exists a3 numeric(1) default 0,
  add column if not exists b1 numeric(1) default 0,
  add column if not exists b2 numeric(1) default 0,
  add column if not exists b3 numeric(1) default 0,
  add column if not exists id_endereco_almoxarifado integer;

-- Hook trolleys: the trolley label "G" + ID_GANCHEIRA; a dismantled trolley keeps when and by
-- whom.
create table if not exists varno_pcp.gancheira (
  id_gancheira varchar(15) primary key
);
alter table varno_pcp.gancheira
  add column if not exists data_desmontagem timestamp(0),
  add column if not exists usuario_desmontagem varchar(63);

alter table varno_pcp.lote_entrada
  add column if not exists id_gancheira varchar(15);
create index if not exists lote_entrada_gancheira on varno_pcp.lote_entrada (id_gancheira);

-- Lot parameters whose lots are production leftovers.
alter table varno_pcp.parametro_lote
  add column if not exists sobra_producao numeric(1) default 0;

-- Composed products: the child products a parent product is made of.
create table if not exists varno_ven.composicao_rastreabilidade (
  sequencial_produto       integer not null,
  sequencial_produto_filho integer not null,
  primary key (sequencial_produto, sequencial_produto_filho)
);

-- Production blocks of lot entries: the sector and reason of each block.
create table if not exists varno_pcp.historico_bloqueio_lote_entrada (
  id_historico_bloqueio integer primary key,
  id_lote_entrada       integer not null
);
alter table varno_pcp.historico_bloqueio_lote_entrada
  add column if not exists data_bloqueio timestamp(0),
  add column if not exists codigo_setor varchar(10),
  add column if not exists descricao_setor varchar(60),
  add column if not exists codigo_motivo varchar(10),
  add column if not exists descricao_motivo varchar(60);
create index if not exists historico_bloqueio_lote on varno_pcp.historico_bloqueio_lote_entrada (id_lote_entrada);

create or replace view varno_pcp.v_hist_bloqueio_lote_entrada as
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
create or replace function varno_pec.marca_peca_pesada() returns trigger language plpgsql as $$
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
  execute format('update varno_pec.registro_abate set %I = 1 where id_registro_abate = $1 and coalesce(%I, 0) = 0',
                 v_lado || v_tipo, v_lado || v_tipo)
    using new.id_registro_abate;
  get diagnostics v_marcadas = row_count;
  if v_marcadas = 0 and exists (select 1 from varno_pec.registro_abate r where r.id_registro_abate = new.id_registro_abate) then
    raise exception 'A Etiqueta já foi lida!' using errcode = 'DS001';
  end if;
  perform set_config(v_marca, '1', true);
  return new;
end;
$$;

drop trigger if exists pesagem_desossa_marca_peca on varno_pec.pesagem_desossa;
create trigger pesagem_desossa_marca_peca after insert on varno_pec.pesagem_desossa
  for each row execute function varno_pec.marca_peca_pesada();

-- A weighing removed gives its piece back: the flag is cleared when no other weighing of the
-- same label remains.
create or replace function varno_pec.desmarca_peca_pesada() returns trigger language plpgsql as $$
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

drop trigger if exists pesagem_desossa_desmarca_peca on varno_pec.pesagem_desossa;
create trigger pesagem_desossa_desmarca_peca after delete on varno_pec.pesagem_desossa
  for each row execute function varno_pec.desmarca_peca_pesada();
