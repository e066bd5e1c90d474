import { Component, Injectable } from '@angular/core';

// Parent of every ITR-4 route.
@Component({ selector: 'lib-orvane-form4', standalone: false, template: '<router-outlet />' })
export class OrvaneForm4Component {}

/** The library's service: no state and no operations of its own. */
@Injectable({ providedIn: 'root' })
export class OrvaneForm4Service {}
