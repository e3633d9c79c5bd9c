-- Production orders: the raw material's labels are not read at the station
-- (IGNORA_LEITURA_ETIQUETA = 1), or they are read and the box weight stands without a check
-- weighing on the scale (IGNORA_PESAGEM_CONFERENCIA = 1). Stock-control version 2 sets the
-- station's form of entry from them.
alter table varno_pcp.ordem_producao
  add column if not exists ignora_leitura_etiqueta numeric(1) default 0,
  add column if not exists ignora_pesagem_conferencia numeric(1) default 0;

-- Pallets: when and by whom a pallet was dismantled.
alter table varno_pcp.pallet
  add column if not exists data_desmontagem timestamp(0),
  add column if not exists usuario_desmontagem varchar(63);

-- Dismantles a pallet: its lots leave it and the pallet is marked dismantled. p_origem tells who
-- asks (1: the production entry, by itself, when a box of the pallet is read). Runs in the
-- caller's transaction: what the caller rolls back leaves the pallet whole. A pallet already
-- dismantled, or unknown, is left as it is.
create or replace function varno_pcp.pkg_pallet__desmontar_pallet(p_id_pallet numeric, p_origem numeric)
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
