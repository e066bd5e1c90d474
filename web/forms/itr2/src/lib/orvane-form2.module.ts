import { Component, NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';

// Stands in for the ITR-2 pages until they are built.
@Component({ selector: 'lib-itr2-entry', standalone: false, template: '<div id="itr2-entry"></div>' })
export class Itr2EntryComponent {}

@NgModule({
  declarations: [Itr2EntryComponent],
  imports: [
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-select-schedules' },
      { path: 'fo-select-schedules', component: Itr2EntryComponent },
    ]),
  ],
})
export class OrvaneForm2Module {}
